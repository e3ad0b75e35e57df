/*
 * Turns clients' document requests into store calls and puts the access rules in front of them.
 * Reads ask the policy about the document or the query; writes give the store a guard that sees
 * the document before and after the change and refuses by throwing. Field names and values are
 * checked and normalised before they reach the store, and creating documents in certain
 * collections also draws on a storage quota. Refusals leave as exceptions, which the connection
 * turns into error replies.
 */
#include "Protocol/DocumentRequests.h"

#include "Protocol/ClientConnection.h"
#include "Protocol/FieldNameRule.h"
#include "Protocol/QueryPage.h"
#include "Protocol/RequestArguments.h"
#include "Protocol/RequestError.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Protocol {

namespace {
[[noreturn]] void Deny() {
    throw RequestError("permission-denied", "not allowed");
}
}  // namespace

DocumentRequests::DocumentRequests(BackendServices& services) : _services(services) {
    const auto& quotas = services.quotas;
    // A collection without an entry here has no storage quota. Guards keep pointers to these
    // entries, so an entry must not be removed while a guard may still run.
    _storageQuotas.try_emplace("crashReports", quotas.crashReports, quotas.Period());
    _storageQuotas.try_emplace("analyticsEvents", quotas.analyticsEvents, quotas.Period());
}

void DocumentRequests::CheckBounds(const Store::Json& document) const {
    // Depth is checked first because writing the document out as text recurses into it.
    if (Store::DocumentValues::Depth(document) > _services.limits.maxDepth) {
        throw RequestError("too-deep", "the document is nested too deeply");
    }
    if (static_cast<std::int64_t>(document.dump().size()) > _services.limits.maxDocumentBytes) {
        throw RequestError("document-too-large", "the document exceeds the size limit");
    }
}

Store::Json DocumentRequests::Normalised(Store::Json value) const {
    // Normalising works in place, which is why the value is taken as a copy; a returned text means
    // that it failed.
    if (auto error = Store::DocumentValues::Normalise(value, QDateTime::currentDateTimeUtc())) {
        throw RequestError("bad-request", *error);
    }
    return value;
}

Store::Json DocumentRequests::DocumentData(const Store::Json& body) const {
    const auto& data = RequestArguments(body).Object("data");
    // The names are checked as the client sent them, before normalising can change the data.
    FieldNameRule::CheckDocument(data);
    return Normalised(data);
}

Store::WriteGuard DocumentRequests::GuardFor(const std::string& caller,
                                             const Store::DocumentKey& key) const {
    return [this, caller, key](const std::optional<Store::Json>& before,
                               const std::optional<Store::Json>& after) {
        // The policy is asked before the bounds, so a caller without the right to write learns
        // nothing about size or depth.
        if (auto denial = _services.policy.CheckWrite(caller, key, before, after)) {
            throw RequestError(denial->code, denial->message);
        }
        // The bounds apply to the whole resulting document, not to what was sent: a tiny update
        // can be refused when it pushes a large document over the limit. A delete leaves no
        // document to measure.
        if (after) {
            CheckBounds(*after);
        }
    };
}

Store::Json DocumentRequests::Get(const std::string& caller, const Store::Json& body) {
    const auto key = RequestArguments(body).Key();
    const auto document = _services.store.Get(key);
    // A missing document is judged as well, so a caller learns that it does not exist only if the
    // policy lets it read there.
    if (!_services.policy.AllowsRead(caller, key, document)) {
        Deny();
    }
    return {{"exists", document.has_value()},
            {"data", document ? *document : Store::Json(nullptr)}};
}

Store::DocumentQuery DocumentRequests::QueryOf(const Store::Json& body) const {
    const RequestArguments arguments(body);
    Store::DocumentQuery query{arguments.Collection(), {}, std::nullopt};
    if (arguments.Has("where")) {
        const auto& where = arguments.Value("where");
        if (!where.is_array() || where.size() > 16) {
            throw RequestError("bad-request", "\"where\" must be a list of at most 16 filters");
        }
        for (const auto& filter : where) {
            if (!filter.is_object()) {
                throw RequestError("bad-request", "a filter is an object");
            }
            const RequestArguments f(filter);
            // Filter values are normalised by the same rules as stored ones, so that both are
            // compared in the same form.
            query.filters.push_back({f.FieldPath(f.String("field")), Normalised(f.Value("value"))});
        }
    }
    if (arguments.Has("orderBy")) {
        const RequestArguments order(arguments.Object("orderBy"));
        const auto direction = order.Has("direction") ? order.String("direction") : "asc";
        if (direction != "asc" && direction != "desc") {
            throw RequestError("bad-request", "\"direction\" is \"asc\" or \"desc\"");
        }
        query.ordering =
            Store::Ordering{order.FieldPath(order.String("field")), direction == "desc"};
    }
    return query;
}

std::size_t DocumentRequests::LimitOf(const Store::Json& body) const {
    const auto& limits = _services.limits;
    if (!RequestArguments(body).Has("limit")) {
        return static_cast<std::size_t>(limits.queryDefaultLimit);
    }
    const auto& limit = body["limit"];
    // The type is tested before the value is read. A limit of 10.0 is refused as not whole, and
    // one above the maximum is refused rather than cut down.
    if (!limit.is_number_integer() || limit.get<std::int64_t>() < 1 ||
        limit.get<std::int64_t>() > limits.queryMaxLimit) {
        throw RequestError("bad-request", "\"limit\" must be a whole number from 1 to " +
                                              std::to_string(limits.queryMaxLimit));
    }
    return limit.get<std::size_t>();
}

Store::Json DocumentRequests::Query(ClientConnection& connection, const Store::Json& body) {
    const auto query = QueryOf(body);
    const auto limit = LimitOf(body);
    const RequestArguments arguments(body);
    const auto cursor = arguments.Has("startAfter")
                            ? std::optional<std::string>(arguments.String("startAfter"))
                            : std::nullopt;
    const auto& caller = connection.UserId();
    std::vector<Store::StoredDocument> documents;
    // The policy may settle the query itself, with a denial or with the documents. Only when it
    // gives no answer does the general query rule decide whether the store is asked.
    if (auto answer = _services.policy.AnswerQuery(caller, connection.PeerAddress(), query)) {
        if (const auto* denial = std::get_if<Access::Denial>(&*answer)) {
            throw RequestError(denial->code, denial->message);
        }
        documents = std::get<std::vector<Store::StoredDocument>>(std::move(*answer));
    } else if (_services.policy.AllowsQuery(caller, query)) {
        documents = _services.store.Query(query);
    } else {
        Deny();
    }
    // The charge counts the documents found, not those on the page: a query that matches 500 costs
    // 50 tokens even with a limit of 10. It must come before the list is moved away.
    connection.ChargeDocumentsRead(documents.size());
    return QueryPage::Of(query, std::move(documents), limit, cursor);
}

Store::WriteGuard DocumentRequests::CreateGuardFor(const ClientConnection& connection,
                                                   const Store::DocumentKey& key) {
    auto guard = GuardFor(connection.UserId(), key);
    const auto quota = _storageQuotas.find(key.collection);
    if (quota == _storageQuotas.end()) {
        return guard;
    }
    // The account and address are copied, so the guard does not depend on the connection; the
    // allowance is shared by all writers to the collection.
    return [guard, allowance = &quota->second, account = connection.UserId(),
            address = connection.PeerAddress()](const std::optional<Store::Json>& before,
                                                const std::optional<Store::Json>& after) {
        // The ordinary guard runs first, so a write it refuses uses up no quota.
        guard(before, after);
        // Only a document that did not exist before is counted, by its size as text; overwriting
        // one draws nothing.
        if (!before && after) {
            const auto bytes = static_cast<double>(after->dump().size());
            if (!allowance->TryTake(account, address, bytes)) {
                throw RequestError("quota-exceeded",
                                   "this account or address has stored all it may for now");
            }
        }
    };
}

Store::Json DocumentRequests::Set(const ClientConnection& connection, const Store::Json& body) {
    const auto key = RequestArguments(body).Key();
    _services.store.Set(key, DocumentData(body), CreateGuardFor(connection, key));
    return Store::Json::object();
}

Store::Json DocumentRequests::Add(const ClientConnection& connection, const Store::Json& body) {
    const auto collection = RequestArguments(body).Collection();
    const auto data = DocumentData(body);
    // The id is not known until the store picks it; rules on added documents cannot depend on it.
    const auto id =
        _services.store.Add(collection, data, CreateGuardFor(connection, {collection, ""}));
    return {{"docId", id}};
}

Store::Json DocumentRequests::Update(const std::string& caller, const Store::Json& body) {
    const RequestArguments arguments(body);
    const auto key = arguments.Key();
    const auto& updates = arguments.Object("updates");
    if (updates.empty()) {
        throw RequestError("bad-request", "\"updates\" is empty");
    }
    std::vector<Store::FieldUpdate> fieldUpdates;
    // Each path and value is checked before the store is called, so one bad entry refuses the
    // whole request and leaves the document as it was.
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
    // With nothing left after the change, the policy alone decides a delete.
    _services.store.Delete(key, GuardFor(caller, key));
    return Store::Json::object();
}

}  // namespace Zelbar::Backend::Protocol
