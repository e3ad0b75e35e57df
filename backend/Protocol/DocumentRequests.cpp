/*
 * Turns the bodies of document requests into store calls and the results into reply JSON. Reads
 * ask the access policy directly; writes pass the store a guard that it calls with the document
 * before and after the change, so the decision rests on the state being written. Field names are
 * checked and values normalised before the store is called. A refusal at any stage is a thrown
 * exception, which the connection turns into an error reply.
 */
#include "Protocol/DocumentRequests.h"

#include "Protocol/FieldNameRule.h"
#include "Protocol/RequestArguments.h"
#include "Protocol/RequestError.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Protocol {

namespace {
[[noreturn]] void Deny() {
    throw RequestError("permission-denied", "not allowed");
}
}  // namespace

// Applied to the whole resulting document, not to the request, so a small update that would push a
// stored document over a limit is refused too.
void DocumentRequests::CheckBounds(const Store::Json& document) const {
    if (Store::DocumentValues::Depth(document) > _services.limits.maxDepth) {
        throw RequestError("too-deep", "the document is nested too deeply");
    }
    // The size is that of the compact JSON text in bytes: {"a":1} counts as 7.
    if (static_cast<std::int64_t>(document.dump().size()) > _services.limits.maxDocumentBytes) {
        throw RequestError("document-too-large", "the document exceeds the size limit");
    }
}

// Takes its argument by value because Normalise edits in place and the request body must stay as
// it came. The current UTC time is passed along for it to use.
Store::Json DocumentRequests::Normalised(Store::Json value) const {
    if (auto error = Store::DocumentValues::Normalise(value, QDateTime::currentDateTimeUtc())) {
        throw RequestError("bad-request", *error);
    }
    return value;
}

Store::Json DocumentRequests::DocumentData(const Store::Json& body) const {
    // The reference points into body, not into the temporary RequestArguments, so it stays valid
    // after this line.
    const auto& data = RequestArguments(body).Object("data");
    FieldNameRule::CheckDocument(data);
    return Normalised(data);
}

// Caller and key are captured by value, so the guard does not depend on the arguments' lifetime.
// Throwing from it is how a write is refused.
Store::WriteGuard DocumentRequests::GuardFor(const std::string& caller,
                                             const Store::DocumentKey& key) const {
    return [this, caller, key](const std::optional<Store::Json>& before,
                               const std::optional<Store::Json>& after) {
        // Access comes before the bounds, so a caller without permission learns nothing about the
        // document's size or depth.
        if (auto denial = _services.policy.CheckWrite(caller, key, before, after)) {
            throw RequestError(denial->code, denial->message);
        }
        // A delete leaves no document afterwards, so there is nothing to measure.
        if (after) {
            CheckBounds(*after);
        }
    };
}

Store::Json DocumentRequests::Get(const std::string& caller, const Store::Json& body) {
    const auto key = RequestArguments(body).Key();
    const auto document = _services.store.Get(key);
    // The policy is asked even when the document is missing, and before "exists" is filled in, so
    // a refused caller cannot tell whether it is there.
    if (!_services.policy.AllowsRead(caller, key, document)) {
        Deny();
    }
    return {{"exists", document.has_value()},
            {"data", document ? *document : Store::Json(nullptr)}};
}

Store::Json DocumentRequests::Query(const std::string& caller, const Store::Json& body) {
    const RequestArguments arguments(body);
    Store::DocumentQuery query{arguments.Collection(), {}, std::nullopt};
    if (arguments.Has("where")) {
        const auto& where = arguments.Value("where");
        // Sixteen filters pass and a seventeenth is refused; an empty list is the same as no
        // "where".
        if (!where.is_array() || where.size() > 16) {
            throw RequestError("bad-request", "\"where\" must be a list of at most 16 filters");
        }
        for (const auto& filter : where) {
            if (!filter.is_object()) {
                throw RequestError("bad-request", "a filter is an object");
            }
            const RequestArguments f(filter);
            // Filter values are normalised like stored ones, so that both are compared in the same
            // form.
            query.filters.push_back({f.FieldPath(f.String("field")), Normalised(f.Value("value"))});
        }
    }
    if (arguments.Has("orderBy")) {
        const RequestArguments order(arguments.Object("orderBy"));
        // Without "direction" the order is ascending; the flag stored in the ordering means
        // descending.
        const auto direction = order.Has("direction") ? order.String("direction") : "asc";
        if (direction != "asc" && direction != "desc") {
            throw RequestError("bad-request", "\"direction\" is \"asc\" or \"desc\"");
        }
        query.ordering =
            Store::Ordering{order.FieldPath(order.String("field")), direction == "desc"};
    }
    // The query is judged as a whole, from its collection, filters and ordering, before any
    // document is read.
    if (!_services.policy.AllowsQuery(caller, query)) {
        Deny();
    }
    Store::Json documents = Store::Json::array();
    for (auto& document : _services.store.Query(query)) {
        documents.push_back({{"id", document.id}, {"data", std::move(document.data)}});
    }
    return {{"documents", documents}};
}

Store::Json DocumentRequests::Set(const std::string& caller, const Store::Json& body) {
    const auto key = RequestArguments(body).Key();
    // DocumentData runs before the store is entered, so a malformed body is refused without
    // starting a write.
    _services.store.Set(key, DocumentData(body), GuardFor(caller, key));
    return Store::Json::object();
}

Store::Json DocumentRequests::Add(const std::string& caller, const Store::Json& body) {
    const auto collection = RequestArguments(body).Collection();
    const auto data = DocumentData(body);
    // The id is not known until the store picks it; rules on added documents cannot depend on it.
    const auto id = _services.store.Add(collection, data, GuardFor(caller, {collection, ""}));
    return {{"docId", id}};
}

Store::Json DocumentRequests::Update(const std::string& caller, const Store::Json& body) {
    const RequestArguments arguments(body);
    const auto key = arguments.Key();
    const auto& updates = arguments.Object("updates");
    // An update without fields would change nothing, so it is treated as a mistake by the client.
    if (updates.empty()) {
        throw RequestError("bad-request", "\"updates\" is empty");
    }
    std::vector<Store::FieldUpdate> fieldUpdates;
    // Each member name is a field path and its value the new content. Everything is checked and
    // collected first, so one bad path refuses the whole update before the store is called.
    for (const auto& [path, value] : updates.items()) {
        auto segments = arguments.FieldPath(path);
        FieldNameRule::CheckUpdate(segments, value);
        fieldUpdates.push_back({std::move(segments), Normalised(value)});
    }
    _services.store.Update(key, fieldUpdates, GuardFor(caller, key));
    return Store::Json::object();
}

Store::Json DocumentRequests::Delete(const std::string& caller, const Store::Json& body) {
    const auto key = RequestArguments(body).Key();
    // The guard gets the existing document as its before state, so access rules can depend on what
    // is being deleted.
    _services.store.Delete(key, GuardFor(caller, key));
    return Store::Json::object();
}

}  // namespace Zelbar::Backend::Protocol
