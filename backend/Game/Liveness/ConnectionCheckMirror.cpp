/*
 * Keeps the connection checks in memory. The first Select fills the map with one query; from then
 * on OnChange applies what the feed reports, and Select filters the map alone.
 */
#include "Game/Liveness/ConnectionCheckMirror.h"

#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Liveness {

ConnectionCheckMirror::ConnectionCheckMirror(Store::DocumentStore& store, Store::ChangeFeed& feed)
    : _store(store) {
    // The observer captures this object, so the mirror must stay in place for as long as the feed
    // may call it.
    feed.AddCollectionObserver([this](const Store::DocumentChange& change) { OnChange(change); });
}

std::vector<Store::StoredDocument> ConnectionCheckMirror::Select(
    const std::function<bool(const Store::Json&)>& wanted) {
    if (!_primed) {
        for (auto& check : _store.Query({Common::Collections::ConnectionChecks, {}, {}})) {
            _checks.insert_or_assign(check.id, std::move(check.data));
        }
        _primed = true;
    }
    // Copies: what the caller then writes changes the kept documents.
    std::vector<Store::StoredDocument> selected;
    for (const auto& [id, data] : _checks) {
        if (wanted(data)) {
            selected.push_back({id, data});
        }
    }
    return selected;
}

void ConnectionCheckMirror::OnChange(const Store::DocumentChange& change) {
    // Changes before the first Select can be dropped, since its query reads the documents as they
    // then stand.
    if (!_primed || change.key.collection != Common::Collections::ConnectionChecks) {
        return;
    }
    if (change.data) {
        _checks.insert_or_assign(change.key.id, *change.data);
    } else {
        _checks.erase(change.key.id);
    }
}

}  // namespace Zelbar::Backend::Game::Liveness
