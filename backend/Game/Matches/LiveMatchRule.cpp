/*
 * Decides from the match document alone whether it may be shown as live; all four conditions must
 * hold.
 */
#include "Game/Matches/LiveMatchRule.h"

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Matches {

namespace {
using Common::DocumentMembers;

bool IsWatchableType(const Store::Json& match) {
    return Zelbar::Common::Constants::IsRatingMatch(DocumentMembers::TextOf(match, "type"));
}

// Needs exactly two entries, each with isJoined true. A match with one player, or one whose second
// player has yet to join, is therefore not live.
bool BothJoined(const Store::Json& match) {
    const auto players = match.find("players");
    if (players == match.end() || !players->is_object() || players->size() != 2) {
        return false;
    }
    for (const auto& [id, player] : players->items()) {
        if (!DocumentMembers::IsTrue(player, "isJoined")) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool LiveMatchRule::IsLive(const Store::Json& match) {
    return IsWatchableType(match) && !Common::MatchDocuments::IsClosed(match) &&
           !Common::MatchDocuments::IsDecided(match) && BothJoined(match);
}

}  // namespace Zelbar::Backend::Game::Matches
