/*
 * Answers match changes by writing a match's first liveness document once two players have joined
 * and the match is neither closed nor decided. The mirror of kept documents is asked before the
 * store, so a match already known to be watched costs no read here.
 */
#include "Game/Liveness/LivenessStarter.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/ServerTime.h"
#include "Game/Liveness/ConnectionCheckDocuments.h"

namespace Zelbar::Backend::Game::Liveness {

bool LivenessStarter::BothJoined(const Store::Json& match) {
    const auto players = match.find("players");
    // Players are keyed by id, so a size of two means two different players.
    if (players == match.end() || !players->is_object() || players->size() != 2) {
        return false;
    }
    for (const auto& [id, entry] : players->items()) {
        if (!Common::DocumentMembers::IsTrue(entry, "isJoined")) {
            return false;
        }
    }
    return true;
}

void LivenessStarter::OnMatchChange(const Store::DocumentChange& change) {
    const auto& match = change.data;
    // The emptiness test must stay first, because the later tests dereference the match.
    if (!match || !match->is_object() || Common::MatchDocuments::IsClosed(*match) ||
        Common::MatchDocuments::IsDecided(*match) || !BothJoined(*match) ||
        _kept.Find(change.key.id) != nullptr) {
        return;
    }
    const Store::DocumentKey key{Common::Collections::ConnectionChecks, change.key.id};
    if (_store.Get(key)) {
        return;  // written a moment ago; this instance has not heard yet
    }
    _store.Set(key,
               ConnectionCheckDocuments::Initial(change.key.id, *match, Common::ServerTime::Now()),
               Store::Unguarded());
}

}  // namespace Zelbar::Backend::Game::Liveness
