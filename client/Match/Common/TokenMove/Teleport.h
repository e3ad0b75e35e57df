#pragma once

#include <functional>

#include "Match/Common/TokenMove/ITokenMovable.h"

namespace Zelbar::Match::Common::TokenMove {

// The token fades out upwards and reappears above its destination, each time with a burst of
// the particle effect and a sound.
class Teleport : public ITokenMovable {
public:
    static constexpr int verticalMoveDuration = 250;  // ms
    static constexpr int HiddenDuration = 200;        // ms

    explicit Teleport(std::function<void()> playSound = {}) : _playSound(std::move(playSound)) {}

    QAbstractAnimation* MoveTokenToSquare(Board::TokenObject* fromTokenObject,
                                          Board::SquareObject* squareObjectTo,
                                          Board::SquareObject* squareObjectFrom,
                                          const Match::TokensMap& tokensMap,
                                          QObject* particle) override;
    QAbstractAnimation* MoveTokenToGoal(Board::TokenObject* tokenObject,
                                        Board::GoalObject* goalObject, QObject* particle) override;

private:
    // Hidden at `hiddenAt`, the effect bursts again at `secondEffectAt`, the token settles at
    // `restAt`.
    QAbstractAnimation* Build(Board::TokenObject* token, QVector3D hiddenAt,
                              QVector3D secondEffectAt, QVector3D restAt, QObject* particle) const;

    std::function<void()> _playSound;
};

}  // namespace Zelbar::Match::Common::TokenMove
