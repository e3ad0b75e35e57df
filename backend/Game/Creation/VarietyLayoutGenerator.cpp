/*
 * Draws a random layout that treats both sides alike: the board, then one deal of dice used for
 * both, then mirrored obstacles. The board comes first because its width sets the number of dice
 * and its size the squares open to obstacles.
 */
#include "Game/Creation/VarietyLayoutGenerator.h"

#include "Game/Creation/DiceMix.h"
#include "Game/Creation/ObstaclePlacer.h"
#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Creation {

namespace {
int Draw(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

DiceMix RandomMix(std::mt19937& rng) {
    DiceMix mix;
    const int specials =
        Draw(rng, VarietyLayoutGenerator::MinSpecialDice, VarietyLayoutGenerator::MaxSpecialDice);
    // Each special die draws its kind independently, so three specials may all be tall.
    for (int i = 0; i < specials; ++i) {
        switch (Draw(rng, 0, 2)) {
            case 0:
                ++mix.tall;
                break;
            case 1:
                ++mix.highJump;
                break;
            default:
                ++mix.lowJump;
                break;
        }
    }
    return mix;
}
}  // namespace

LayoutPlan VarietyLayoutGenerator::Generate(std::mt19937& rng) {
    using Match::Common::MatchUtil;
    LayoutPlan plan;
    plan.boardType = std::string(Draw(rng, 1, LargeBoardOneIn) == 1 ? MatchUtil::LargeBoardType
                                                                    : MatchUtil::SmallBoardType);
    plan.firstDice = RandomMix(rng).Deal(MatchUtil::GetNumberOfWidth(plan.boardType), rng);
    // Copied, not dealt again: the second side counts its columns from the other end, so equal
    // lists give mirrored rows.
    plan.secondDice = plan.firstDice;
    plan.obstacles =
        ObstaclePlacer::Symmetric(plan.boardType, 2 * Draw(rng, 0, MaxObstaclePairs), rng);
    return plan;
}

}  // namespace Zelbar::Backend::Game::Creation
