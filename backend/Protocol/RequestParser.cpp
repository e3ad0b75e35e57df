/*
 * Turns a message's text into a Request, checking its shape so that later code can rely on a valid
 * id, a string op and an object body. ParseJson applies the depth and member limits and translates
 * parser errors into request errors. Parse and IdOf both start from it, but Parse throws on bad
 * input while IdOf gives null.
 */
#include "Protocol/RequestParser.h"

#include "Common/JsonInput.h"
#include "Protocol/RequestError.h"

namespace Zelbar::Backend::Protocol {

namespace {
// Room for the envelope ({"body": {"data": ...}}) around a document of the allowed depth.
constexpr int EnvelopeDepth = 3;

// The 64 is counted in bytes, not characters. Numbers must be integers: 7 is accepted, 1.5 is not.
bool IsValidId(const Store::Json& id) {
    return (id.is_string() && id.get_ref<const std::string&>().size() <= 64) ||
           id.is_number_integer();
}
}  // namespace

Store::Json RequestParser::ParseJson(std::string_view text, int maxDepth, std::size_t maxMembers) {
    try {
        // With a maxDepth of 20 the parser allows 23 levels. The document's own depth is checked
        // separately when it is written.
        return Common::JsonInput::Parse(text, {maxDepth + EnvelopeDepth, maxMembers});
    } catch (const Common::JsonInputError& error) {
        switch (error.kind()) {
            case Common::JsonInputError::Kind::TooDeep:
                throw RequestError("too-deep", "the message is nested too deeply");
            case Common::JsonInputError::Kind::TooManyMembers:
                throw RequestError("too-many-members",
                                   "the message holds too many members and elements");
            // Any other kind of parse failure is reported as bad JSON, with the parser's own text.
            default:
                throw RequestError("bad-json",
                                   std::string("the message is not valid JSON: ") + error.what());
        }
    }
}

Request RequestParser::Parse(std::string_view text, int maxDepth, std::size_t maxMembers) {
    auto message = ParseJson(text, maxDepth, maxMembers);
    if (!message.is_object()) {
        throw RequestError("bad-request", "a request is a JSON object");
    }
    Request request;
    if (!message.contains("id") || !IsValidId(message["id"])) {
        throw RequestError("bad-request", "a request needs an \"id\" (string or integer)");
    }
    request.id = message["id"];
    if (!message.contains("op") || !message["op"].is_string()) {
        throw RequestError("bad-request", "a request needs an \"op\" string");
    }
    request.op = message["op"].get<std::string>();
    // A missing body becomes an empty object, so operations without arguments may leave it out; an
    // explicit null is refused below.
    request.body = message.contains("body") ? message["body"] : Store::Json::object();
    if (!request.body.is_object()) {
        throw RequestError("bad-request", "\"body\" must be an object");
    }
    return request;
}

// Used to address an error reply to a request that will not be run, so it must not throw for a bad
// message: whatever has no valid id gives null.
Store::Json RequestParser::IdOf(std::string_view text, int maxDepth, std::size_t maxMembers) {
    Store::Json message;
    try {
        message = ParseJson(text, maxDepth, maxMembers);
    } catch (const RequestError&) {
        return nullptr;
    }
    if (message.is_object() && message.contains("id") && IsValidId(message["id"])) {
        return message["id"];
    }
    return nullptr;
}

}  // namespace Zelbar::Backend::Protocol
