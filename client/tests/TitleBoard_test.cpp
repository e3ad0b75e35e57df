/*
 * Checks the boards' angle and depths at chosen moments, then the controller that puts them on
 * screen. The angle needs the time alone, while TitleBoardMotion also depends on the modes applied
 * before that moment. The controller takes modes from the message bus, stamps them with its
 * clock's time and works out the pose on Refresh. A clock set by hand keeps those checks exact;
 * the last case alone uses real time.
 */
#include <QTest>
#include <vector>

#include "Common/MessageBus.h"
#include "Title/TitleBoardController.h"
#include "Title/TitleModeMessage.h"

using Zelbar::Title::TitleBoardController;
using Zelbar::Title::TitleBoardMotion;
using Zelbar::Title::TitleMode;
using Zelbar::Title::TitleModeMessage;

namespace {
// A mode and the moment, in seconds, at which it is chosen.
struct ModeAt {
    TitleMode mode;
    double seconds;
};
using Modes = std::vector<ModeAt>;
}  // namespace
// Lets a list of modes serve as a column of test data. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Modes)

// The title's turning boards: the pose at any moment, from the modes chosen before it.
class TitleBoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTurnFollowsTheClock_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("angle");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("a quarter minute") << 15.0 << 90.0;
        QTest::newRow("half a minute") << 30.0 << 180.0;
        // A turn takes 60 seconds, 6 degrees each: 59.94 x 6 = 359.64. At 60 the angle must be
        // back at 0, not 360.
        QTest::newRow("just before a turn") << 59.94 << 359.64;
        QTest::newRow("one turn") << 60.0 << 0.0;
        QTest::newRow("a turn and a half") << 90.0 << 180.0;
        // 3610 seconds are 60 whole turns and 10 seconds more, which leaves 10 x 6 = 60 degrees.
        QTest::newRow("an hour on") << 3600.0 + 10.0 << 60.0;
    }
    void theTurnFollowsTheClock() {
        QFETCH(double, seconds);
        QFETCH(double, angle);
        const double at = TitleBoardMotion::AngleAt(seconds);
        QVERIFY2(qAbs(at - angle) < 1e-6, qPrintable(QString::number(at)));
        // A result such as -1e-9 would pass the tolerance above, yet lies outside the half-open
        // range.
        QVERIFY(at >= 0.0 && at < 360.0);
    }

    void theChosenModesBoardComesToTheFront_data() {
        QTest::addColumn<Modes>("modes");
        QTest::addColumn<double>("seconds");
        // The front board has depth 0. The two stay 40 apart in each row, resting at 0 and -40 for
        // standard and at 40 and 0 for variety.
        QTest::addColumn<double>("standard");
        QTest::addColumn<double>("variety");
        const auto none = TitleMode::None;
        const auto standard = TitleMode::Standard;
        const auto variety = TitleMode::Variety;
        QTest::newRow("before any mode") << Modes{} << 3.0 << 0.0 << -40.0;
        QTest::newRow("standard stays") << Modes{{standard, 1.0}} << 1.2 << 0.0 << -40.0;
        QTest::newRow("variety, as it starts") << Modes{{variety, 1.0}} << 1.0 << 0.0 << -40.0;
        // Eased out: three quarters of the way at half the time.
        QTest::newRow("variety, half the time") << Modes{{variety, 1.0}} << 1.25 << 30.0 << -10.0;
        // A move lasts half a second from its mode's moment, here 1.0 to 1.5. At 1.25 half the
        // time is gone, and a quadratic ease-out gives 1 - 0.5 x 0.5 = 0.75, so 30 of the 40
        // units.
        QTest::newRow("variety, done") << Modes{{variety, 1.0}} << 1.5 << 40.0 << 0.0;
        QTest::newRow("variety, long after") << Modes{{variety, 1.0}} << 9.0 << 40.0 << 0.0;
        QTest::newRow("back to standard")
            << Modes{{variety, 1.0}, {standard, 2.0}} << 2.5 << 0.0 << -40.0;
        // A new mode mid-move starts from where the boards are.
        QTest::newRow("turned back halfway, as it starts")
            << Modes{{variety, 1.0}, {standard, 1.25}} << 1.25 << 30.0 << -10.0;
        // The way back is timed from the new mode's moment: 1.25 + 0.5 = 1.75.
        QTest::newRow("turned back halfway, done")
            << Modes{{variety, 1.0}, {standard, 1.25}} << 1.75 << 0.0 << -40.0;
        QTest::newRow("no mode is ignored")
            << Modes{{variety, 1.0}, {none, 2.0}} << 3.0 << 40.0 << 0.0;
        // Had the value at 1.1 restarted the move, 1.5 would be only 0.4 seconds into it and the
        // boards would still be short of their places.
        QTest::newRow("an unknown value is ignored mid-move")
            << Modes{{variety, 1.0}, {static_cast<TitleMode>(7), 1.1}} << 1.5 << 40.0 << 0.0;
    }
    void theChosenModesBoardComesToTheFront() {
        QFETCH(Modes, modes);
        QFETCH(double, seconds);
        QFETCH(double, standard);
        QFETCH(double, variety);
        TitleBoardMotion motion;
        // Applied in order of time, since a mode starts its move from where the earlier ones have
        // brought the boards.
        for (const auto& [mode, at] : modes) {
            motion.ApplyMode(mode, at);
        }
        const auto pose = motion.At(seconds);
        QVERIFY2(qAbs(pose.standardDepth - standard) < 1e-6,
                 qPrintable(QString::number(pose.standardDepth)));
        QVERIFY2(qAbs(pose.varietyDepth - variety) < 1e-6,
                 qPrintable(QString::number(pose.varietyDepth)));
    }

    // The controller hears the modes on the bus, and draws only on screen after its start.
    void theControllerFollowsTheBusAndTicksOnlyWhenShown() {
        double now = 0.0;
        TitleBoardController controller;
        // The clock reads `now` by reference, so assigning to it below moves the controller's
        // time.
        controller.SetClock([&] { return now; });
        auto& bus = Zelbar::Common::MessageBus::Default();

        controller.SetShown(true);
        QVERIFY(!controller.Ticking());  // not before the screen starts
        controller.Start();
        QVERIFY(controller.Ticking());
        // Hiding stops the ticking but not the listening: the mode published next is still taken
        // up.
        controller.SetShown(false);
        QVERIFY(!controller.Ticking());

        now = 20.0;
        bus.Publish(TitleModeMessage{TitleMode::Variety});
        now = 20.5;
        controller.Refresh();
        QCOMPARE(controller.Angle(), 123.0);  // 20.5 s of a 60 s turn
        QCOMPARE(controller.StandardDepth(), 40.0);
        QCOMPARE(controller.VarietyDepth(), 0.0);

        bus.Publish(TitleModeMessage{static_cast<TitleMode>(3)});
        now = 30.0;
        controller.Refresh();
        QCOMPARE(controller.VarietyDepth(), 0.0);

        controller.SetShown(true);
        QVERIFY(controller.Ticking());
        // The controller is still shown here, so it is OnDisable itself that ends the ticking.
        controller.OnDisable();
        QVERIFY(!controller.Ticking());
        bus.Publish(TitleModeMessage{TitleMode::Standard});
        // Ten seconds is far more than a move needs, so a mode that had been heard would show as
        // depth 0.
        now = 40.0;
        controller.Refresh();
        QCOMPARE(controller.StandardDepth(), 40.0);  // no longer listening
    }

    // On screen the pose advances with the real clock, frame by frame.
    void theBoardsTurnWhileShown() {
        TitleBoardController controller;
        controller.Start();
        controller.SetShown(true);
        const double before = controller.Angle();
        // The macro runs the event loop while it polls, which is what lets the ticks arrive.
        QTRY_VERIFY(controller.Angle() > before + 0.5);  // a twelfth of a second
    }
};

QTEST_MAIN(TitleBoardTest)
#include "TitleBoard_test.moc"
