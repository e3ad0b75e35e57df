/*
 * Gives each dice kind its height and jump power, and builds the plain plan in which both sides
 * get a full row of ordinary dice.
 */
#include "Game/Creation/LayoutPlan.h"

#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Creation {

DiceShape DiceShape::Of(Match::DiceKind kind) {
    switch (kind) {
        case Match::DiceKind::Tall:
            return {2, 3};
        case Match::DiceKind::LowJump:
            return {1, 2};
        case Match::DiceKind::HighJump:
            return {1, 4};
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        case Match::DiceKind::Ordinary:
            break;
    }
    return {1, 3};
}

LayoutPlan LayoutPlan::Standard(const std::string& boardType) {
    const auto width =
        static_cast<std::size_t>(Match::Common::MatchUtil::GetNumberOfWidth(boardType));
    LayoutPlan plan;
    plan.boardType = boardType;
    plan.firstDice.assign(width, DiceShape::Of(Match::DiceKind::Ordinary));
    plan.secondDice = plan.firstDice;
    return plan;
}

}  // namespace Zelbar::Backend::Game::Creation
