#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace Zelbar::Common {

// A pausable countdown that ticks every 100 ms. Each tick is computed from the real-time clock,
// so late ticks do not add up to drift. Once it has run out it is finished for good.
class CountDownTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(float timeLeft READ TimeLeft NOTIFY TimeLeftChanged)
    Q_PROPERTY(bool isCompleted READ IsCompleted NOTIFY Completed)

public:
    static constexpr int TickMilliseconds = 100;

    explicit CountDownTimer(float timeLimit, QObject* parent = nullptr);

    float TimeLimit() const { return _timeLimit; }
    float TimeLeft() const { return _timeLeft; }
    bool IsCompleted() const { return _completed; }
    bool IsCounting() const { return _ticker.isActive(); }

    void StartCountingDown();
    void StopCountingDown();
    void Reset();

Q_SIGNALS:
    void TimeLeftChanged(float timeLeft);
    void Completed();

private:
    void CreateCountDownObservable(float countTime);
    void Tick();
    void Publish(float value);

    const float _timeLimit;
    float _timeLeft = -1.0f;
    float _countTime = 0.0f;
    bool _completed = false;
    QElapsedTimer _startPeriod;
    QTimer _ticker;
};

}  // namespace Zelbar::Common
