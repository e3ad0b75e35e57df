#pragma once

#include <string>

#include "Game/Creation/LayoutPlan.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Backend::Game::Creation {

// Puts a plan's tokens and obstacles into a match record.
class LayoutPlacer {
public:
    // Obstacles belong to no player: no player id is this short.
    static constexpr const char* ObstacleOwnerId = "obstacles";

    // Adds the player's tokens ("{playerId}-{n}") on the side the player moves from.
    static void PlaceSide(Match::MatchEntity& match, const LayoutPlan& plan,
                          const std::string& playerId, bool isFirst, const std::string& moveType);
    // Replaces the match's obstacles with the plan's ("obstacle-{n}", ordinary height).
    static void PlaceObstacles(Match::MatchEntity& match, const LayoutPlan& plan);
};

}  // namespace Zelbar::Backend::Game::Creation
