/*
 * Checks the order, cancellation and ownership rules of the animation queue with pause animations,
 * which take time but change nothing. The completion callbacks set local flags or a log, and the
 * QTRY macros run the event loop until these change. The durations are chosen so that a wrong
 * order would show in the result.
 */
#include <QPauseAnimation>
#include <QPointer>
#include <QTest>

#include "Common/AnimationQueue.h"

using Zelbar::Common::AnimationQueue;

class AnimationQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enqueuedSequencesPlayOneAfterAnotherInOrder() {
        AnimationQueue queue;
        QStringList log;
        auto* first = new QPauseAnimation(60);
        // The second pause is the shorter one: if both played at once, it would end at 30 ms and
        // be logged before the first at 60 ms.
        auto* second = new QPauseAnimation(30);
        queue.Enqueue(first, [&] { log << QStringLiteral("first"); });
        queue.Enqueue(second, [&] { log << QStringLiteral("second"); });
        QCOMPARE(second->state(), QAbstractAnimation::Stopped);  // waits for the first
        QVERIFY(queue.IsPlayingQueue());
        QTRY_COMPARE(log, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        QVERIFY(!queue.IsPlayingQueue());
    }

    void playInstantlyIgnoresTheQueue() {
        AnimationQueue queue;
        bool queuedDone = false;
        bool instantDone = false;
        // The gap between 300 ms and 20 ms leaves the queued pause running when the instant one
        // ends, so the check that it is not yet done has room.
        queue.Enqueue(new QPauseAnimation(300), [&] { queuedDone = true; });
        queue.PlayInstantly(new QPauseAnimation(20), [&] { instantDone = true; });
        QTRY_VERIFY(instantDone);
        QVERIFY(!queuedDone);
        QTRY_VERIFY(queuedDone);
    }

    void aSequenceDeletedWhileWaitingIsSkipped() {
        AnimationQueue queue;
        bool last = false;
        queue.Enqueue(new QPauseAnimation(50));
        auto* doomed = new QPauseAnimation(50);
        // The callback must not run at all. QFAIL returns just from the lambda, but still marks
        // the test as failed.
        queue.Enqueue(doomed, [] { QFAIL("a deleted sequence must not complete"); });
        queue.Enqueue(new QPauseAnimation(10), [&] { last = true; });
        delete doomed;
        QTRY_VERIFY(last);
    }

    void aSequenceStoppedOrDeletedWhilePlayingLetsTheNextOnePlay_data() {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("stopped") << false;
        QTest::newRow("deleted") << true;
    }
    void aSequenceStoppedOrDeletedWhilePlayingLetsTheNextOnePlay() {
        QFETCH(bool, deleteIt);
        AnimationQueue queue;
        bool next = false;
        bool abandonedCompleted = false;
        // Five seconds keeps this pause from ending by itself before the test stops or deletes it.
        QPointer<QPauseAnimation> playing = new QPauseAnimation(5000);
        queue.Enqueue(playing, [&] { abandonedCompleted = true; });
        queue.Enqueue(new QPauseAnimation(10), [&] { next = true; });
        // The first sequence starts within Enqueue, without a turn of the event loop.
        QCOMPARE(playing->state(), QAbstractAnimation::Running);
        if (deleteIt) {
            delete playing.data();
        } else {
            playing->stop();
        }
        QTRY_VERIFY(next);
        QVERIFY(!abandonedCompleted);
        QVERIFY(!queue.IsPlayingQueue());
    }

    void finishedSequencesAreDeleted() {
        AnimationQueue queue;
        // The test never deletes the pause; the QPointer turning null shows that the queue side
        // did so after it finished.
        QPointer<QPauseAnimation> sequence = new QPauseAnimation(10);
        queue.Enqueue(sequence);
        QTRY_VERIFY(sequence.isNull());
    }
};

// The guiless main still provides the application object and event loop support that the animation
// timers need.
QTEST_GUILESS_MAIN(AnimationQueueTest)
#include "AnimationQueue_test.moc"
