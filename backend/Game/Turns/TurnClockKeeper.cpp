/*
 * Keeps the stored clocks in step with match changes: a running match gets a clock when its turn
 * has none yet, and a match that stopped running loses its clock.
 */
#include "Game/Turns/TurnClockKeeper.h"

#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Turns {

// The kept copy may lag behind the clock written for the last change; the store has it.
bool TurnClockKeeper::KnowsTurn(const std::string& matchId, const Store::Json& match) {
    const auto* kept = _kept.Find(matchId);
    if (kept != nullptr && TurnClock::IsOfTurn(*kept, match)) {
        return true;
    }
    const auto stored = _store.Get({Common::Collections::MatchClocks, matchId});
    return stored && TurnClock::IsOfTurn(*stored, match);
}

void TurnClockKeeper::OnMatchChange(const Store::DocumentChange& change) {
    const Store::DocumentKey key{Common::Collections::MatchClocks, change.key.id};
    if (!change.data || !TurnClock::IsRunning(*change.data)) {
        if (_kept.Find(change.key.id) != nullptr) {
            _store.Delete(key, Store::Unguarded());
        }
        return;
    }
    // Changes within a turn, such as a new spectator, must not restart its clock, or the player
    // would get the used time back.
    if (KnowsTurn(change.key.id, *change.data)) {
        return;
    }
    _store.Set(key, _clock.Started(change.key.id, *change.data, QDateTime::currentDateTimeUtc()),
               Store::Unguarded());
}

}  // namespace Zelbar::Backend::Game::Turns
