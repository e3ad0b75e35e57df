/*
 * Tests the message bus and the small helpers that subscribe, filter, join and move work between
 * threads. Each test builds its own bus, emitter or helper, feeds it a few values and checks what
 * came through and how often. Delivery is direct in these tests except in the last one, where the
 * work waits for the main thread's event loop.
 */
#include <QCoreApplication>
#include <QTest>
#include <thread>

#include "Common/MessageBus.h"
#include "Common/Streams/DisposalGroup.h"
#include "Common/Streams/StreamGlue.h"

using namespace Zelbar::Common;
using namespace Zelbar::Common::Streams;

namespace {
struct BaseMessage {
    int value = 0;
};
// Adds nothing to its base; it is there to show that a subscriber of the base type does not
// receive it.
struct DerivedMessage : BaseMessage {};

class Emitter : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void Value(int value);
};

}  // namespace

class StreamsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBusDeliversOnlyTheExactTypeAfterSubscribing() {
        MessageBus bus;
        bus.Publish(BaseMessage{1});  // before anyone listens: lost
        QList<int> seen;
        auto subscription =
            bus.Subscribe<BaseMessage>([&](const BaseMessage& m) { seen << m.value; });
        bus.Publish(BaseMessage{2});
        bus.Publish(DerivedMessage{{3}});
        QCOMPARE(seen, QList<int>{2});
        subscription.Dispose();
        bus.Publish(BaseMessage{4});
        QCOMPARE(seen, QList<int>{2});
    }

    void messageBusToleratesUnsubscribingWhileDelivering() {
        MessageBus bus;
        int second = 0;
        // Declared before the first subscription, whose handler captures it by reference, and
        // filled in afterwards. The first handler then ends the second subscription in the middle
        // of a delivery, so the second handler must not run.
        Disposable b;
        auto a = bus.Subscribe<BaseMessage>([&](const BaseMessage&) { b.Dispose(); });
        b = bus.Subscribe<BaseMessage>([&](const BaseMessage&) { ++second; });
        bus.Publish(BaseMessage{});
        QCOMPARE(second, 0);
        QCOMPARE(bus.SubscriberCount(typeid(BaseMessage)), 1);
    }

    void disposalGroupEndsEverySubscriptionOnce() {
        Emitter emitter;
        int calls = 0;
        int disposed = 0;
        {
            DisposalGroup group;
            group.Add(connect(&emitter, &Emitter::Value, [&](int) { ++calls; }));
            group.Add(Disposable([&] { ++disposed; }));
            Q_EMIT emitter.Value(1);
            // The group is disposed of here and again when its scope ends, yet the counter must
            // stay at 1.
            group.Dispose();
            Q_EMIT emitter.Value(2);
            QCOMPARE(group.Count(), 0);
        }
        QCOMPARE(calls, 1);
        QCOMPARE(disposed, 1);
    }

    void firstDeliversOneEmissionOnly() {
        Emitter emitter;
        QList<int> seen;
        First(&emitter, &Emitter::Value, this, [&](int value) { seen << value; });
        Q_EMIT emitter.Value(1);
        Q_EMIT emitter.Value(2);
        QCOMPARE(seen, QList<int>{1});
    }

    void distinctUntilChangedDropsRepeats() {
        QList<int> seen;
        DistinctUntilChanged<int> distinct([&](const int& value) { seen << value; });
        // A value is compared with the one just before it, not with all earlier ones, so the last
        // 1 passes after the 2.
        for (const int value : {1, 1, 2, 2, 1}) {
            distinct(value);
        }
        QCOMPARE(seen, (QList<int>{1, 2, 1}));
    }

    void firstOfEachPairsFirstValuesOnce() {
        int runs = 0;
        QString pair;
        FirstOfEach<QString, int> join([&](const QString& text, const int& number) {
            ++runs;
            pair = text + QString::number(number);
        });
        join.Set<1>(7);
        join.Set<1>(8);  // a later value of a stream already paired is ignored
        // Two values for the same place do not complete the join. It runs when "a" fills the other
        // one and pairs it with the first number, 7; "b" comes too late.
        QVERIFY(!join.IsComplete());
        join.Set<0>(QStringLiteral("a"));
        join.Set<0>(QStringLiteral("b"));
        QCOMPARE(runs, 1);
        QCOMPARE(pair, QStringLiteral("a7"));
    }

    void onMainThreadMovesWorkToTheMainThread() {
        const auto* mainThread = QThread::currentThread();
        const QThread* ranOn = nullptr;
        std::thread worker([&] { OnMainThread(this, [&] { ranOn = QThread::currentThread(); }); });
        // The join would hang if the call waited for the main thread, which handles no events
        // here. The work is queued and runs inside the retrying comparison below.
        worker.join();
        QTRY_COMPARE(ranOn, mainThread);
    }
};

QTEST_GUILESS_MAIN(StreamsTest)
#include "Streams_test.moc"
