/*
 * Supplies the building blocks of token moves: steps that run a callback, move a token along an
 * arc or fade it, and helpers that tie a sequence to its token and measure a stack. The path and
 * fade steps read the token's state when they start, not when they are built, so a later step in a
 * sequence carries on from where the earlier one left it.
 */
#include "Match/Common/TokenMove/MoveSteps.h"

#include <algorithm>

#include "Match/Board/TokenObject.h"

namespace Zelbar::Match::Common::TokenMove {

ActionStep::ActionStep(std::function<void()> action, QObject* parent)
    : QAbstractAnimation(parent), _action(std::move(action)) {}

void ActionStep::updateState(State newState, State oldState) {
    // Rearms on a fresh start only; resuming from a pause does not run the action again.
    if (oldState == Stopped && newState == Running) {
        _done = false;
    }
}

void ActionStep::updateCurrentTime(int) {
    if (!_done && _action) {
        // Set before the call, so a time update made from within the action cannot run it twice.
        _done = true;
        _action();
    }
}

TokenPathStep::TokenPathStep(Board::TokenObject* token, QVector3D to, int durationMs,
                             QEasingCurve easing, float arcHeight, QObject* parent)
    : QVariantAnimation(parent), _token(token), _to(to), _arcHeight(arcHeight) {
    setDuration(durationMs);
    setEasingCurve(easing);
    setStartValue(0.0);
    setEndValue(1.0);
}

void TokenPathStep::updateState(State newState, State oldState) {
    if (oldState == Stopped && newState == Running) {
        _from = _token->Position();
    }
    QVariantAnimation::updateState(newState, oldState);
}

void TokenPathStep::updateCurrentValue(const QVariant& value) {
    if (state() == Stopped && currentTime() == 0) {
        return;  // set up, not yet begun: the token stays where it is
    }
    const float t = value.toFloat();
    // An easing curve that overshoots 1 is held at the target.
    if (t >= 1.0f) {
        _token->SetPosition(_to);  // rest exactly where the board places a token
        return;
    }
    auto position = _from + (_to - _from) * t;
    // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the lift peaks at _arcHeight halfway; at t
    // = 0.25 it is three quarters of that.
    position.setY(position.y() + _arcHeight * 4.0f * t * (1.0f - t));
    _token->SetPosition(position);
}

TokenFadeStep::TokenFadeStep(Board::TokenObject* token, float to, int durationMs, QObject* parent)
    : QVariantAnimation(parent), _token(token), _to(to) {
    setDuration(durationMs);
    setStartValue(0.0);
    setEndValue(1.0);
}

void TokenFadeStep::updateState(State newState, State oldState) {
    if (oldState == Stopped && newState == Running) {
        // Replaces the constructor's 0 to 1 range with the real one, now that the token's opacity
        // at the start is known.
        setStartValue(static_cast<double>(_token->Opacity()));
        setEndValue(static_cast<double>(_to));
    }
    QVariantAnimation::updateState(newState, oldState);
}

void TokenFadeStep::updateCurrentValue(const QVariant& value) {
    if (state() == Stopped && currentTime() == 0) {
        return;
    }
    _token->SetOpacity(value.toFloat());
}

void StopWithToken(QAbstractAnimation* sequence, Board::TokenObject* token) {
    // With the sequence as context, the connection ends if the sequence is deleted first.
    QObject::connect(token, &QObject::destroyed, sequence, [sequence] { sequence->stop(); });
}

int TopOfCell(const Match::TokensMap& tokensMap, int positionX, int positionZ,
              const std::string& movingTokenId) {
    // Off-board cells count as empty. Negatives must be ruled out before the cast to an unsigned
    // index.
    if (positionX < 0 || positionX >= static_cast<int>(tokensMap.size())) {
        return 0;
    }
    const auto& column = tokensMap[static_cast<std::size_t>(positionX)];
    if (positionZ < 0 || positionZ >= static_cast<int>(column.size())) {
        return 0;
    }
    int top = 0;
    for (const auto& token : column[static_cast<std::size_t>(positionZ)]) {
        // The moving token must not raise its own landing height: with tops 1 and 2, where 2 is
        // the mover, the result is 1.
        if (token->id != movingTokenId) {
            top = std::max(top, token->TopLevel());
        }
    }
    return top;
}

}  // namespace Zelbar::Match::Common::TokenMove
