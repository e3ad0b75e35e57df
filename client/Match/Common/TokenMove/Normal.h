#pragma once

#include "Match/Common/TokenMove/ITokenMovable.h"

namespace Zelbar::Match::Common::TokenMove {

// A hop along an arc, lifting the token first when its destination or a corner it passes is
// higher, and dropping it afterwards when it lands above the destination.
class Normal : public ITokenMovable {
public:
    static constexpr int verticalMoveDuration = 250;  // ms
    static constexpr int MatchJumpDuration = 500;     // ms
    static constexpr float JumpPower = 3.0f;

    QAbstractAnimation* MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                          Board::SquareObject* squareObjectTo,
                                          Board::SquareObject* squareObjectFrom,
                                          const Match::TokensMap& tokensMap,
                                          QObject* particle) override;
    QAbstractAnimation* MoveTokenToGoal(Board::TokenObject* tokenObject,
                                        Board::GoalObject* goalObject, QObject* particle) override;

    // The levels of the three phases of a square move, derived from the stacks around it.
    struct Plan {
        int clearLevel = 0;        // A: the level lifted to before the jump
        int landLevel = 0;         // L: the level the jump ends at
        int destinationLevel = 0;  // d
        bool lift = false;
        bool drop = false;
    };
    static Plan PlanSquareMove(const TokenEntity& token, int toX, int toZ,
                               const Match::TokensMap& tokensMap);
};

}  // namespace Zelbar::Match::Common::TokenMove
