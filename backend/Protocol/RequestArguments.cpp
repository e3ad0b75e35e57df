/*
 * Reads members out of a request body and turns each miss or wrong type into a RequestError.
 * String and Object build on Value, Collection and Key on String, so a missing member fails the
 * same way through each of them. The path checks themselves are left to Store::DocumentPath.
 */
#include "Protocol/RequestArguments.h"

#include "Protocol/RequestError.h"
#include "Store/DocumentPath.h"

namespace Zelbar::Backend::Protocol {

// The reference points into the body and is valid only as long as that is. A member that is
// present but null is returned, not reported as missing.
const Store::Json& RequestArguments::Value(const char* name) const {
    const auto found = _body.find(name);
    if (found == _body.end()) {
        throw RequestError("bad-request", std::string("missing \"") + name + "\"");
    }
    return *found;
}

std::string RequestArguments::String(const char* name) const {
    const auto& value = Value(name);
    if (!value.is_string()) {
        throw RequestError("bad-request", std::string("\"") + name + "\" must be a string");
    }
    return value.get<std::string>();
}

const Store::Json& RequestArguments::Object(const char* name) const {
    const auto& value = Value(name);
    if (!value.is_object()) {
        throw RequestError("bad-request", std::string("\"") + name + "\" must be an object");
    }
    return value;
}

std::string RequestArguments::Collection() const {
    auto collection = String("collection");
    // "players/" names the collection "players": clients build paths that end in a slash.
    if (collection.size() > 1 && collection.back() == '/') {
        // One slash at most is dropped: "players//" is checked as "players/", and a lone "/" is
        // left as it is.
        collection.pop_back();
    }
    if (!Store::DocumentPath::IsValidCollection(collection)) {
        throw RequestError("invalid-path", "invalid collection path");
    }
    return collection;
}

Store::DocumentKey RequestArguments::Key() const {
    auto collection = Collection();
    auto id = String("docId");
    if (!Store::DocumentPath::IsValidId(id)) {
        throw RequestError("invalid-path", "invalid document id");
    }
    return {std::move(collection), std::move(id)};
}

std::vector<std::string> RequestArguments::FieldPath(const std::string& path) const {
    auto segments = Store::DocumentPath::SplitFieldPath(path);
    if (!segments) {
        // The path comes from the client, so only its first 64 bytes are echoed.
        throw RequestError("invalid-path", "invalid field path \"" + path.substr(0, 64) + "\"");
    }
    return *segments;
}

}  // namespace Zelbar::Backend::Protocol
