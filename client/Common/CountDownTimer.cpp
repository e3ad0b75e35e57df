/*
 * Counts down by subtracting the time elapsed since the last start from the value held at that
 * start. Stopping keeps the last published value, and the next start takes it as its new base.
 * Running out is final: later starts and resets change nothing.
 */
#include "Common/CountDownTimer.h"

namespace Zelbar::Common {

CountDownTimer::CountDownTimer(float timeLimit, QObject* parent)
    : QObject(parent), _timeLimit(timeLimit) {
    _ticker.setInterval(TickMilliseconds);
    _ticker.setTimerType(Qt::PreciseTimer);
    connect(&_ticker, &QTimer::timeout, this, &CountDownTimer::Tick);
    Publish(timeLimit);
}

void CountDownTimer::StartCountingDown() {
    StopCountingDown();
    if (_completed) {
        return;
    }
    CreateCountDownObservable(_timeLeft);
}

void CountDownTimer::StopCountingDown() {
    _ticker.stop();
}

void CountDownTimer::Reset() {
    StopCountingDown();
    if (!_completed) {
        Publish(_timeLimit);
    }
}

void CountDownTimer::CreateCountDownObservable(float countTime) {
    _countTime = countTime;
    _startPeriod.start();
    _ticker.start();
    // Publishes at once instead of waiting for the first interval.
    Tick();
}

void CountDownTimer::Tick() {
    // Started at 10 with 2.5 seconds elapsed this gives 7.5; stopping there and starting again
    // counts from 7.5.
    const float value = _countTime - static_cast<float>(_startPeriod.nsecsElapsed()) / 1e9f;
    if (value < 0.0f) {
        _ticker.stop();
        // Set before the signal so that slots already read IsCompleted as true.
        _completed = true;
        Q_EMIT Completed();
        return;
    }
    Publish(value);
}

void CountDownTimer::Publish(float value) {
    _timeLeft = value;
    Q_EMIT TimeLeftChanged(value);
}

}  // namespace Zelbar::Common
