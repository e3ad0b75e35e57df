/*
 * Draws dice and obstacles at random from a room's rules and tests the layout as a whole, drawing
 * everything again when the start is not playable. The result is empty once the attempts run out,
 * so callers must handle that case.
 */
#include "Game/Rooms/RoomLayoutPlanner.h"

#include "Game/Creation/ObstaclePlacer.h"
#include "Game/Creation/StartPositionRule.h"
#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Rooms {

std::optional<Creation::LayoutPlan> RoomLayoutPlanner::Plan(const RoomRulesEntity& rules,
                                                            std::mt19937& rng) {
    const int width = Match::Common::MatchUtil::GetNumberOfWidth(rules.boardType);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        Creation::LayoutPlan plan;
        plan.boardType = rules.boardType;
        // Every attempt goes on with the same generator, so a retry draws new columns instead of
        // repeating the refused layout.
        plan.firstDice = rules.firstDice.Deal(width, rng);
        plan.secondDice = rules.secondDice.Deal(width, rng);
        plan.obstacles =
            rules.isSymmetricObstacles
                ? Creation::ObstaclePlacer::Symmetric(rules.boardType, rules.numberOfObstacles, rng)
                : Creation::ObstaclePlacer::Random(rules.boardType, rules.numberOfObstacles, rng);
        if (Creation::StartPositionRule::IsPlayable(plan)) {
            return plan;
        }
    }
    return std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Rooms
