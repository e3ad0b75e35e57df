/*
 * Watches changes to match documents and hands a match to the closer once its last move has
 * decided it. OnChange filters through IsDecidedByMove, which only reads the document, so ending
 * the match stays with the closer.
 */
#include "Game/Results/DecidingMoveTrigger.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Results {

bool DecidingMoveTrigger::IsDecidedByMove(const Store::Json& match) {
    using Common::DocumentMembers;
    if (!match.is_object() || Common::MatchDocuments::IsClosed(match) ||
        !Common::MatchDocuments::IsDecided(match)) {
        return false;
    }
    // Without a last moved token no move can have decided the match, whatever the winner field
    // holds.
    const auto moved = match.find("previousMovedToken");
    if (moved == match.end() || !moved->is_object()) {
        return false;
    }
    // A repetition is accepted before the winner is compared, since it may have none.
    if (DocumentMembers::IsTrue(match, "isRepetition")) {
        return true;
    }
    // Retirement, time-up and disconnection name the winner too; they close the match
    // themselves.
    return !DocumentMembers::IsTrue(match, "isRetired") &&
           !DocumentMembers::IsTrue(match, "isDisconnected") &&
           DocumentMembers::TextOf(*moved, "playerId") == DocumentMembers::TextOf(match, "winner");
}

void DecidingMoveTrigger::OnChange(const Store::DocumentChange& change) {
    if (change.data && IsDecidedByMove(*change.data)) {
        _closer.Close(change.key.id);
    }
}

}  // namespace Zelbar::Backend::Game::Results
