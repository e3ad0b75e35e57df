/*
 * Tests a starting position by asking the match rules for each player's legal moves. IsPlayable
 * builds a throwaway match with two placeholder players from the plan and hands it to the same
 * check, so plans and real matches are held to one rule.
 */
#include "Game/Creation/StartPositionRule.h"

#include "Game/Creation/LayoutPlacer.h"
#include "Match/MatchRules.h"

namespace Zelbar::Backend::Game::Creation {

bool StartPositionRule::BothSidesCanMove(const Match::MatchEntity& match) {
    if (match.players.size() != 2) {
        return false;
    }
    auto probe = match;  // shares the tokens; the rules only read them
    for (const auto& [playerId, player] : match.players) {
        // The turn is given to each side because the moves are listed for the turn player; the
        // copy keeps the caller's match unchanged.
        probe.turnPlayerId = playerId;
        if (Match::MatchRules::LegalMoves(probe).empty()) {
            return false;
        }
    }
    return true;
}

bool StartPositionRule::IsPlayable(const LayoutPlan& plan) {
    Match::MatchEntity probe;
    probe.boardType = plan.boardType;
    const std::pair<const char*, bool> sides[] = {{"probe-first", true}, {"probe-second", false}};
    for (const auto& [id, isFirst] : sides) {
        Match::MatchPlayerEntity player;
        player.playerId = id;
        player.isFirst = isFirst;
        probe.players.Set(id, player);
        LayoutPlacer::PlaceSide(probe, plan, id, isFirst, "Normal");
    }
    LayoutPlacer::PlaceObstacles(probe, plan);
    return BothSidesCanMove(probe);
}

}  // namespace Zelbar::Backend::Game::Creation
