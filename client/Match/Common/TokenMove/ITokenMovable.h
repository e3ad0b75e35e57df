#pragma once

#include <QAbstractAnimation>
#include <QObject>

#include "Match/MatchEntity.h"

namespace Zelbar::Match::Board {
class GoalObject;
class SquareObject;
class TokenObject;
}  // namespace Zelbar::Match::Board

namespace Zelbar::Match::Common::TokenMove {

// A way of animating a token's move. Both operations build the sequence without starting it,
// while the token's record still holds the position before the move; the caller owns it.
class ITokenMovable {
public:
    virtual ~ITokenMovable() = default;

    virtual QAbstractAnimation* MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                                  Board::SquareObject* squareObjectTo,
                                                  Board::SquareObject* squareObjectFrom,
                                                  const Match::TokensMap& tokensMap,
                                                  QObject* particle) = 0;
    virtual QAbstractAnimation* MoveTokenToGoal(Board::TokenObject* tokenObject,
                                                Board::GoalObject* goalObject,
                                                QObject* particle) = 0;
};

}  // namespace Zelbar::Match::Common::TokenMove
