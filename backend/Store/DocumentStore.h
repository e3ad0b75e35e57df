#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Store/DocumentKey.h"
#include "Store/FieldUpdate.h"
#include "Store/Json.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {

struct StoredDocument {
    std::string id;
    Json data;
};

struct EqualityFilter {
    std::vector<std::string> field;
    Json value;
};

struct Ordering {
    std::vector<std::string> field;
    bool descending = false;
};

struct DocumentQuery {
    std::string collection;
    std::vector<EqualityFilter> filters;
    std::optional<Ordering> ordering;
};

// One committed change; data is empty when the document no longer exists. dataText, when the
// store provides it, is data's compact JSON ("null" for none), serialised once for every
// listener of the change. transaction is the number of the database transaction that wrote
// it, where the store has one (0: none known).
struct DocumentChange {
    DocumentKey key;
    std::optional<Json> data;
    std::uint64_t sequence = 0;
    std::shared_ptr<const std::string> dataText;
    std::uint64_t transaction = 0;

    static std::string TextOf(const std::optional<Json>& data) {
        return data ? data->dump() : std::string("null");
    }
};

// Runs inside the write's transaction with the document before and after it; throwing a
// StoreError from it rolls the write back. Access rules and size bounds are checked here so
// that a check and its write can never be split by another writer.
using WriteGuard =
    std::function<void(const std::optional<Json>& before, const std::optional<Json>& after)>;

// For the server's own writes (jobs, triggers, the admin command): they are not client
// requests, so no access rule applies.
inline WriteGuard Unguarded() {
    return [](const std::optional<Json>&, const std::optional<Json>&) {};
}

// What a partial update makes of the document before it, checked by the guard. A missing
// document is checked as the create it would have been, so "not-found" goes only to a caller
// who may know whether the document exists. Every engine updates through this.
inline Json UpdatedDocument(const DocumentKey& key, const std::optional<Json>& before,
                            const std::vector<FieldUpdate>& updates, const WriteGuard& guard) {
    Json document = before ? *before : Json::object();
    for (const auto& update : updates) {
        update.ApplyTo(document);
    }
    if (!before) {
        guard(std::nullopt, document);
        throw StoreError("not-found", "no document " + key.Text());
    }
    guard(before, document);
    return document;
}

using ChangeObserver = std::function<void(const DocumentChange&)>;

// A document's committed state as a new listener starts from it. Where other processes write
// too, the changes the observer is told of next may include some this state already shows;
// `shows` tells them (none when empty).
struct DocumentState {
    std::optional<Json> data;
    std::function<bool(const DocumentChange&)> shows;
};

// The document store every handler talks to. Writes may be grouped into one commit (one disk
// sync for many writes); nothing is acknowledged before WhenDurable says so. Committed
// changes go to the observer once each, in one order: each document's in commit order.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    virtual std::optional<Json> Get(const DocumentKey& key) = 0;
    // Get for a listener that starts from the state: called after PollExternalChanges, which
    // tells the observer of every change this process has taken in.
    virtual DocumentState GetState(const DocumentKey& key) { return {Get(key), {}}; }
    // Documents lacking the ordering field are left out, as an ordered query cannot place them.
    virtual std::vector<StoredDocument> Query(const DocumentQuery& query) = 0;
    virtual void Set(const DocumentKey& key, const Json& data, const WriteGuard& guard) = 0;
    virtual std::string Add(const std::string& collection, const Json& data,
                            const WriteGuard& guard) = 0;
    // Throws StoreError "not-found" when the document does not exist.
    virtual Json Update(const DocumentKey& key, const std::vector<FieldUpdate>& updates,
                        const WriteGuard& guard) = 0;
    virtual void Delete(const DocumentKey& key, const WriteGuard& guard) = 0;

    virtual void SetChangeObserver(ChangeObserver observer) = 0;
    // Runs `then` once every write made so far is committed (false: it was rolled back), after
    // the observer has been told of the commit's changes; at once when nothing is pending.
    virtual void WhenDurable(std::function<void(bool committed)> then) = 0;
    // Commits the pending writes now.
    virtual void Flush() = 0;
    // Reports, as changes, the documents other processes wrote since the last call (their
    // current state).
    virtual void PollExternalChanges() = 0;
    // The changes after `change` that the observer has been told of, in order, for an instance
    // taking over the triggers from one that stopped; none where one process is all there is.
    virtual std::vector<DocumentChange> ChangesSince(std::uint64_t change) {
        static_cast<void>(change);
        return {};
    }
    // A member equality queries of the collection ask for (an empty path segment: any member
    // of a map), so that an engine that cannot search documents by their contents keeps an
    // index of it. Declaring one again is harmless.
    virtual void DeclareQueriedMember(const std::string& collection,
                                      const std::vector<std::string>& path) {
        static_cast<void>(collection);
        static_cast<void>(path);
    }
    // A collection written often and searched by its contents rarely or never (the liveness
    // documents): an engine that indexes every document's contents leaves this one's out, so
    // its writes cost no index upkeep. Queries of it stay right; they read the whole collection.
    virtual void DeclareUnindexedCollection(const std::string& collection) {
        static_cast<void>(collection);
    }
};

}  // namespace Zelbar::Backend::Store
