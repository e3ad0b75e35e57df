/*
 * Builds the animation of a token hopping to a square or a goal. For a square, a plan of levels is
 * worked out first from the stacks on the map, and its flags decide whether a lift comes before
 * the hop and a drop after it. Nothing moves while building: the steps run in order once the
 * returned sequence is played.
 */
#include "Match/Common/TokenMove/Normal.h"

#include <QSequentialAnimationGroup>
#include <algorithm>
#include <cstdlib>

#include "Match/Board/BoardObject.h"
#include "Match/Common/TokenMove/MoveSteps.h"

namespace Zelbar::Match::Common::TokenMove {

using Board::BoardObject;

// Takes the start cell and level from the token's record, so it has to run before the caller
// writes the destination there.
Normal::Plan Normal::PlanSquareMove(const TokenEntity& token, int toX, int toZ,
                                    const Match::TokensMap& tokensMap) {
    Plan plan;
    const int d = TopOfCell(tokensMap, toX, toZ, token.id);
    int clear = d;
    // One step on both axes sums to 2: from (1,1) to (2,2) the corner cells are (1,2) and (2,1),
    // and the higher of them can raise the clearance above the destination.
    const bool diagonal = std::abs(toX - token.positionX) + std::abs(toZ - token.positionZ) == 2;
    if (diagonal) {
        clear = std::max({d, TopOfCell(tokensMap, token.positionX, toZ, token.id),
                          TopOfCell(tokensMap, toX, token.positionZ, token.id)});
    }
    const int y0 = token.positionY;
    const int rise = clear - y0;
    plan.destinationLevel = d;
    plan.clearLevel = clear;
    plan.lift = rise > 0;
    // A fall of more than one level becomes a level hop and a drop: from 3 to 0 with no higher
    // corner, the hop lands at 3. From 1 to 0 it lands at 0 directly.
    plan.landLevel = d - y0 >= -1 ? clear : std::max(y0, clear);
    // A corner at 2 between two cells at 0 gives clear 2 and d 0, so the token lifts to 2, lands
    // at 2 and drops to 0.
    plan.drop = !(clear == d && rise >= -1);
    return plan;
}

QAbstractAnimation* Normal::MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                              Board::SquareObject* squareObjectTo,
                                              Board::SquareObject* squareObjectFrom,
                                              const Match::TokensMap& tokensMap, QObject*) {
    const auto plan = PlanSquareMove(*fromTokenObject->Entity(), squareObjectTo->PositionX(),
                                     squareObjectTo->PositionZ(), tokensMap);
    auto* sequence = new QSequentialAnimationGroup;
    sequence->addAnimation(new ActionStep([fromTokenObject] { fromTokenObject->RemoveJoint(); }));
    const auto at = [](const Board::SquareObject* square, int level) {
        return QVector3D(square->Position().x(),
                         BoardObject::LevelHeight(static_cast<float>(level)),
                         square->Position().z());
    };
    if (plan.lift) {
        // The lift can be left out freely, because the hop starts from wherever the token is by
        // then.
        sequence->addAnimation(new TokenPathStep(fromTokenObject,
                                                 at(squareObjectFrom, plan.clearLevel),
                                                 verticalMoveDuration, QEasingCurve::InQuart));
    }
    sequence->addAnimation(new TokenPathStep(fromTokenObject, at(squareObjectTo, plan.landLevel),
                                             MatchJumpDuration, QEasingCurve::Linear, JumpPower));
    if (plan.drop) {
        sequence->addAnimation(new TokenPathStep(fromTokenObject,
                                                 at(squareObjectTo, plan.destinationLevel),
                                                 verticalMoveDuration, QEasingCurve::OutQuart));
    }
    StopWithToken(sequence, fromTokenObject);
    return sequence;
}

// The landing point follows the token's x at the time the sequence is built, not when it plays.
QAbstractAnimation* Normal::MoveTokenToGoal(Board::TokenObject* tokenObject,
                                            Board::GoalObject* goalObject, QObject*) {
    auto* sequence = new QSequentialAnimationGroup;
    sequence->addAnimation(new ActionStep([tokenObject] { tokenObject->RemoveJoint(); }));
    sequence->addAnimation(
        new TokenPathStep(tokenObject, goalObject->GetSurfacePosition(tokenObject->Position().x()),
                          MatchJumpDuration, QEasingCurve::Linear, JumpPower));
    StopWithToken(sequence, tokenObject);
    return sequence;
}

}  // namespace Zelbar::Match::Common::TokenMove
