/*
 * Feeds named events to the view chart and compares the view it ends on with the expected one. The
 * table lists event sequences, and each row runs on a chart of its own, so a tab remembered in one
 * row cannot reach another. A second case checks that the change signal names the new view.
 */
#include <QSignalSpy>
#include <QTest>

#include "Common/Navigation/Navigation.h"

using Zelbar::Common::Navigation::Navigation;

// The shell's chart: which view each named event leads to, from where.
class NavigationTest : public QObject {
    Q_OBJECT

    // Submits the events in turn; the view shown after the last one.
    static QString After(Navigation& navigation, const QStringList& events) {
        // Each event gets 5 ms of event loop before the next is submitted, so the chart can settle
        // in between. An empty list goes straight to the last wait and gives the current view,
        // which the "start" row relies on.
        for (const auto& event : events) {
            navigation.SubmitEvent(event);
            QTest::qWait(5);
        }
        QTest::qWait(20);
        return navigation.ActiveState();
    }

private Q_SLOTS:
    void eventsLeadToTheirViews_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("shown");
        // Comes first in nearly every row, because the chart stays on Start until it arrives.
        const auto loaded = Navigation::CompleteLoading;
        QTest::newRow("start") << QStringList{} << "Start";
        QTest::newRow("loaded") << QStringList{loaded} << "Home";
        QTest::newRow("unknown event changes nothing")
            << QStringList{loaded, "NoSuchEvent"} << "Home";
        QTest::newRow("news") << QStringList{loaded, Navigation::TitleOpenNews} << "News";
        QTest::newRow("news closed")
            << QStringList{loaded, Navigation::TitleOpenNews, Navigation::CloseView} << "Home";
        QTest::newRow("tab menu") << QStringList{loaded, Navigation::OpenTabMenu} << "TabMenu";
        QTest::newRow("room tab") << QStringList{loaded, Navigation::OpenRoomTab} << "Room";
        QTest::newRow("solo tab, then home")
            << QStringList{loaded, Navigation::OpenSoloTab, Navigation::OpenHomeTab} << "Home";
        // Giving up leads to Home although the solo tab was opened before.
        QTest::newRow("matchmaking given up")
            << QStringList{loaded, Navigation::OpenSoloTab,
                           Navigation::TitleWaitingGoBackToHomeRatingMatch}
            << "Home";
        // Leads to Room even though the room tab was not opened beforehand.
        QTest::newRow("room waiting given up")
            << QStringList{loaded, Navigation::TitleWaitingGoBackToRoom} << "Room";
        QTest::newRow("connection failed on the title")
            << QStringList{loaded, Navigation::OpenTabMenu, Navigation::ConnectionFailed}
            << "Start";
        // Loading the title goes back to Start from an open view as well; another CompleteLoading
        // is needed to leave it.
        QTest::newRow("title screen loaded again")
            << QStringList{loaded, Navigation::TitleOpenNews, Navigation::TitleSceneLoaded}
            << "Start";
        // CloseView returns to the tab underneath, not to a fixed view: with Solo opened before
        // the news, closing gives Solo, while the "news closed" row gives Home.
        QTest::newRow("news closed on the solo tab")
            << QStringList{loaded, Navigation::OpenSoloTab, Navigation::TitleOpenNews,
                           Navigation::CloseView}
            << "Solo";
        QTest::newRow("tab menu closed on the room tab")
            << QStringList{loaded, Navigation::OpenRoomTab, Navigation::OpenTabMenu,
                           Navigation::CloseView}
            << "Room";
        // Back from a solo match: the title loads again and shows the solo tab.
        QTest::newRow("title again after a match from the solo tab")
            << QStringList{loaded, Navigation::OpenSoloTab, Navigation::TitleSceneLoaded, loaded}
            << "Solo";
        QTest::newRow("tabs do nothing before loading")
            << QStringList{Navigation::OpenRoomTab, Navigation::TitleOpenNews} << "Start";
    }
    void eventsLeadToTheirViews() {
        QFETCH(QStringList, events);
        QFETCH(QString, shown);
        Navigation navigation(nullptr);
        QVERIFY(navigation.IsReady());
        // The first view appears only once the event loop has run, hence the retrying comparison.
        QTRY_COMPARE(navigation.ActiveState(), QStringLiteral("Start"));
        QCOMPARE(After(navigation, events), shown);
    }

    void tellsWhenTheShownViewChanges() {
        Navigation navigation(nullptr);
        QTRY_COMPARE(navigation.ActiveState(), QStringLiteral("Start"));
        // Attached after Start is reached, so that entering it is not among the recorded changes.
        QSignalSpy changes(&navigation, &Navigation::ActiveStateChanged);
        navigation.SubmitEvent(Navigation::CompleteLoading);
        // Something must have been recorded before last() may be read.
        QTRY_VERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().first().toString(), QStringLiteral("Home"));
        navigation.SubmitEvent(Navigation::OpenRoomTab);
        // Until the second move is done the last entry is still Home, so this retries until Room
        // is added.
        QTRY_COMPARE(changes.last().first().toString(), QStringLiteral("Room"));
    }
};

// The chart needs no window, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(NavigationTest)
#include "Navigation_test.moc"
