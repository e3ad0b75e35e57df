/*
 * Keeps the liveness documents in memory through a kept collection fed by the store and its change
 * feed. Each document passes through Keep, which works out the oldest sign of life in advance, so
 * the scan for silent players compares plain numbers.
 */
#include "Game/Liveness/ConnectionCheckMirror.h"

#include <algorithm>

#include "Game/Common/GameCollections.h"
#include "Game/Liveness/ConnectionCheckDocuments.h"

namespace Zelbar::Backend::Game::Liveness {

ConnectionCheckMirror::ConnectionCheckMirror(Store::DocumentStore& store, Store::ChangeFeed& feed)
    : _checks(store, feed, Common::Collections::ConnectionChecks, &ConnectionCheckMirror::Keep) {}

const Store::Json* ConnectionCheckMirror::Find(const std::string& matchId) {
    const auto* kept = _checks.Find(matchId);
    return kept == nullptr ? nullptr : &kept->data;
}

std::vector<Store::StoredDocument> ConnectionCheckMirror::SilentBefore(const QDateTime& cutoff) {
    const qint64 cutoffMs = cutoff.toMSecsSinceEpoch();
    // Copies: what the caller then writes changes the kept documents.
    std::vector<Store::StoredDocument> selected;
    for (const auto& [id, kept] : _checks.All()) {
        // Strictly before: a player last seen exactly at the cutoff is not selected yet. One
        // silent player is enough to select the document.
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
                // For players seen at 5000 and 1000 ms the first pass gives 5000 and the second
                // 1000.
                kept.earliestSeenMs = std::min(kept.earliestSeenMs.value_or(ms), ms);
            }
        }
    }
    // Moved last, because the loop above still reads `data` and iterates into it.
    kept.data = std::move(data);
    return kept;
}

}  // namespace Zelbar::Backend::Game::Liveness
