/*
 * Runs a countdown timer against real time and checks its value, its signals and its start, stop
 * and reset. The waits spin the event loop, which the ticks need to arrive. Bounds are one-sided
 * or wide, so that late ticks pass while a wrong calculation does not.
 */
#include <QSignalSpy>
#include <QTest>

#include "Common/CountDownTimer.h"

using Zelbar::Common::CountDownTimer;

// These follow the real clock; tolerances allow for a loaded machine.
class CountDownTimerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsFromTheLimitAndCountsDownToCompletion() {
        CountDownTimer timer(1.2f);
        QCOMPARE(timer.TimeLeft(), 1.2f);
        QSignalSpy values(&timer, &CountDownTimer::TimeLeftChanged);
        QSignalSpy completed(&timer, &CountDownTimer::Completed);
        timer.StartCountingDown();
        QCOMPARE(values.count(), 1);  // a tick at once
        QVERIFY(values.first().first().toFloat() <= 1.2f);
        QTest::qWait(500);
        // About 0.7 should be left after half a second of 1.2; the range leaves room for a late
        // tick.
        QVERIFY(timer.TimeLeft() < 0.95f && timer.TimeLeft() >= 0.4f);
        QVERIFY(completed.wait(3000));
        QVERIFY(timer.IsCompleted());
        for (const auto& value : values) {
            QVERIFY(value.first().toFloat() >= 0.0f);
        }
        QVERIFY(values.last().first().toFloat() < 0.35f);
    }

    void stopKeepsTheValueAndStartResumesFromIt() {
        CountDownTimer timer(10.0f);
        timer.StartCountingDown();
        QTest::qWait(400);
        timer.StopCountingDown();
        const auto stoppedAt = timer.TimeLeft();
        QVERIFY(stoppedAt <= 9.7f && stoppedAt >= 8.5f);
        QTest::qWait(400);
        QCOMPARE(timer.TimeLeft(), stoppedAt);  // nothing ticks while stopped
        timer.StartCountingDown();
        // The 400 ms spent stopped must not be counted. If they were, the value would fall by
        // about 0.4, past the 0.3 allowed here.
        QVERIFY(timer.TimeLeft() <= stoppedAt && timer.TimeLeft() > stoppedAt - 0.3f);
    }

    void resetPublishesTheLimitAgain() {
        CountDownTimer timer(5.0f);
        timer.StartCountingDown();
        QTest::qWait(250);
        // The spy is attached after the timer has run, so the one value it counts is the one Reset
        // publishes.
        QSignalSpy values(&timer, &CountDownTimer::TimeLeftChanged);
        timer.Reset();
        QCOMPARE(timer.TimeLeft(), 5.0f);
        QVERIFY(!timer.IsCounting());
        QCOMPARE(values.count(), 1);
    }

    void aCompletedTimerStaysCompleted() {
        CountDownTimer timer(0.15f);
        QSignalSpy completed(&timer, &CountDownTimer::Completed);
        timer.StartCountingDown();
        QVERIFY(completed.wait(2000));
        QSignalSpy values(&timer, &CountDownTimer::TimeLeftChanged);
        // Once completed, neither Reset nor a new start publishes a value or completes again;
        // another countdown takes a new timer.
        timer.Reset();
        timer.StartCountingDown();
        QTest::qWait(250);
        QCOMPARE(values.count(), 0);
        QCOMPARE(completed.count(), 1);
    }

    void ticksDoNotDrift() {
        // Ten ticks a second from the clock: after ~1 s the value is ~1 s lower, however many
        // ticks ran late.
        CountDownTimer timer(3.0f);
        timer.StartCountingDown();
        QTest::qWait(1000);
        QVERIFY(timer.TimeLeft() <= 2.1f && timer.TimeLeft() >= 1.7f);
    }
};

QTEST_GUILESS_MAIN(CountDownTimerTest)
#include "CountDownTimer_test.moc"
