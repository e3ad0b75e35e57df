#include "Game/Liveness/ConnectionCheckMirror.h"

#include <algorithm>

#include "Game/Common/GameCollections.h"
#include "Game/Liveness/ConnectionCheckDocuments.h"

namespace Zelbar::Backend::Game::Liveness {

ConnectionCheckMirror::ConnectionCheckMirror(Store::DocumentStore& store, Store::ChangeFeed& feed)
    : _store(store) {
    feed.AddCollectionObserver([this](const Store::DocumentChange& change) { OnChange(change); });
}

const Store::Json* ConnectionCheckMirror::Find(const std::string& matchId) {
    Prime();
    const auto kept = _checks.find(matchId);
    return kept == _checks.end() ? nullptr : &kept->second.data;
}

std::vector<Store::StoredDocument> ConnectionCheckMirror::SilentBefore(const QDateTime& cutoff) {
    Prime();
    const qint64 cutoffMs = cutoff.toMSecsSinceEpoch();
    // Copies: what the caller then writes changes the kept documents.
    std::vector<Store::StoredDocument> selected;
    for (const auto& [id, kept] : _checks) {
        if (kept.namesNoPlayer || (kept.earliestSeenMs && *kept.earliestSeenMs < cutoffMs)) {
            selected.push_back({id, kept.data});
        }
    }
    return selected;
}

ConnectionCheckMirror::Kept ConnectionCheckMirror::Keep(Store::Json data) {
    Kept kept;
    const auto players = data.find("players");
    kept.namesNoPlayer = players == data.end() || !players->is_object() || players->empty();
    if (!kept.namesNoPlayer) {
        for (const auto& [id, entry] : players->items()) {
            if (const auto seen = ConnectionCheckDocuments::LastSeenOf(data, id)) {
                const qint64 ms = seen->toMSecsSinceEpoch();
                kept.earliestSeenMs = std::min(kept.earliestSeenMs.value_or(ms), ms);
            }
        }
    }
    kept.data = std::move(data);
    return kept;
}

void ConnectionCheckMirror::Prime() {
    if (_primed) {
        return;
    }
    for (auto& check : _store.Query({Common::Collections::ConnectionChecks, {}, {}})) {
        _checks.insert_or_assign(check.id, Keep(std::move(check.data)));
    }
    _primed = true;
}

void ConnectionCheckMirror::OnChange(const Store::DocumentChange& change) {
    if (!_primed || change.key.collection != Common::Collections::ConnectionChecks) {
        return;
    }
    if (change.data) {
        _checks.insert_or_assign(change.key.id, Keep(*change.data));
    } else {
        _checks.erase(change.key.id);
    }
}

}  // namespace Zelbar::Backend::Game::Liveness
