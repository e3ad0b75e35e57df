#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QVariantAnimation>
#include <QVector3D>
#include <functional>
#include <string>

#include "Match/MatchEntity.h"

namespace Zelbar::Match::Board {
class TokenObject;
}

namespace Zelbar::Match::Common::TokenMove {

// A step of no length that runs an action when the sequence reaches it.
class ActionStep : public QAbstractAnimation {
    Q_OBJECT

public:
    explicit ActionStep(std::function<void()> action, QObject* parent = nullptr);
    int duration() const override { return 0; }

protected:
    void updateCurrentTime(int) override;
    void updateState(State newState, State oldState) override;

private:
    std::function<void()> _action;
    bool _done = false;
};

// Moves a token from wherever it is when the step begins to `to`, along a straight line or,
// with an arc height, one parabolic hop above that line.
class TokenPathStep : public QVariantAnimation {
    Q_OBJECT

public:
    TokenPathStep(Board::TokenObject* token, QVector3D to, int durationMs, QEasingCurve easing,
                  float arcHeight = 0.0f, QObject* parent = nullptr);

protected:
    void updateState(State newState, State oldState) override;
    void updateCurrentValue(const QVariant& value) override;

private:
    Board::TokenObject* _token;
    QVector3D _from;
    QVector3D _to;
    float _arcHeight;
};

// Fades a token's opacity from its value when the step begins to `to`.
class TokenFadeStep : public QVariantAnimation {
    Q_OBJECT

public:
    TokenFadeStep(Board::TokenObject* token, float to, int durationMs, QObject* parent = nullptr);

protected:
    void updateState(State newState, State oldState) override;
    void updateCurrentValue(const QVariant& value) override;

private:
    Board::TokenObject* _token;
    float _to;
};

// Ends the sequence when the token goes away mid-move (the board was torn down), so no step
// touches a token that no longer exists.
void StopWithToken(QAbstractAnimation* sequence, Board::TokenObject* token);

// The level of the top of a cell, not counting the moving token itself; 0 for an empty cell
// or one off the map.
int TopOfCell(const Match::TokensMap& tokensMap, int positionX, int positionZ,
              const std::string& movingTokenId);

}  // namespace Zelbar::Match::Common::TokenMove
