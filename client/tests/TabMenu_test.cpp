/*
 * Drives a TabMenuController without a view, by calling what a view would call and counting the
 * signals that come back. Each case builds its own controller, so nothing passes from one case to
 * the next. A scroll reported for one area asks the other to take the same position, a snap start
 * holds back the requests towards the snapping area, and a finished snap clears both flags, sets
 * the page and announces it.
 */
#include <QSignalSpy>
#include <QTest>

#include "Title/TabMenu/TabMenuController.h"

using Zelbar::Title::TabMenu::TabMenuController;

// The tab menu's two snapping areas: which one carries the other along, and when it must not.
class TabMenuTest : public QObject {
    Q_OBJECT

    struct Spies {
        // A spy records from its construction on, so where a case creates this decides which
        // signals count.
        explicit Spies(TabMenuController& menu)
            : tabBar(&menu, &TabMenuController::TabBarPositionRequested),
              content(&menu, &TabMenuController::ContentPositionRequested),
              snap(&menu, &TabMenuController::SnapRequested),
              activated(&menu, &TabMenuController::Activated) {}
        QSignalSpy tabBar;
        QSignalSpy content;
        QSignalSpy snap;
        QSignalSpy activated;
    };

private Q_SLOTS:
    void eachAreaCarriesTheOtherUnlessThatOneSnaps_data() {
        QTest::addColumn<QString>("snapping");  // "", "tabBar", "content", "both"
        QTest::addColumn<bool>("contentMovesTabBar");
        QTest::addColumn<bool>("tabBarMovesContent");
        QTest::newRow("neither snapping") << "" << true << true;
        // A snapping area is not moved by the other but may still move it: here the content's
        // scroll requests nothing, while the tab bar's own scroll carries the content.
        QTest::newRow("tab bar snapping") << "tabBar" << false << true;
        QTest::newRow("content snapping") << "content" << true << false;
        QTest::newRow("both snapping") << "both" << false << false;
    }
    void eachAreaCarriesTheOtherUnlessThatOneSnaps() {
        QFETCH(QString, snapping);
        QFETCH(bool, contentMovesTabBar);
        QFETCH(bool, tabBarMovesContent);
        TabMenuController menu;
        if (snapping == u"tabBar" || snapping == u"both") {
            menu.TabBarSnapStarted();
        }
        if (snapping == u"content" || snapping == u"both") {
            menu.ContentSnapStarted();
        }
        // Attached after the snaps have started, so the counts below cover the two scrolls alone.
        Spies spies(menu);
        menu.ContentScrolled(0.3);
        QCOMPARE(spies.tabBar.size(), contentMovesTabBar ? 1 : 0);
        if (contentMovesTabBar) {
            QCOMPARE(spies.tabBar.first().first().toDouble(), 0.3);
        }
        // The position differs from 0.3 because a tab bar reporting the place it was just sent to
        // would count as an echo and request nothing.
        menu.TabBarScrolled(0.7);
        QCOMPARE(spies.content.size(), tabBarMovesContent ? 1 : 0);
        if (tabBarMovesContent) {
            QCOMPARE(spies.content.first().first().toDouble(), 0.7);
        }
        QVERIFY(spies.activated.isEmpty());  // scrolling alone activates nothing
    }

    // A follower reports the place it was moved to; that echo goes nowhere.
    void aFollowersEchoIsNotSentBack() {
        TabMenuController menu;
        Spies spies(menu);
        menu.ContentScrolled(0.4);
        menu.TabBarScrolled(0.4);
        // A billionth away still counts as the same place: positions are compared with a
        // tolerance, so rounding in a follower's report does not start a loop between the areas.
        menu.TabBarScrolled(0.4 + 1e-9);
        QCOMPARE(spies.tabBar.size(), 1);
        QCOMPARE(spies.content.size(), 0);
    }

    void finishingASnapClearsBothFlagsAndActivatesThePage_data() {
        QTest::addColumn<bool>("fromTabBar");
        QTest::newRow("the tab bar snapped") << true;
        QTest::newRow("the content snapped") << false;
    }
    void finishingASnapClearsBothFlagsAndActivatesThePage() {
        QFETCH(bool, fromTabBar);
        TabMenuController menu;
        Spies spies(menu);
        fromTabBar ? menu.TabBarSnapStarted() : menu.ContentSnapStarted();
        QCOMPARE(menu.TabBarSnapping(), fromTabBar);
        QCOMPARE(menu.ContentSnapping(), !fromTabBar);
        QCOMPARE(menu.Page(), TabMenuController::PlayerTabIndex);  // not while settling
        menu.SnapFinished(TabMenuController::RecordTabIndex);
        QVERIFY(!menu.TabBarSnapping());
        QVERIFY(!menu.ContentSnapping());
        QCOMPARE(menu.Page(), TabMenuController::RecordTabIndex);
        QCOMPARE(spies.activated.size(), 1);
        QCOMPARE(spies.activated.first().first().toInt(), TabMenuController::RecordTabIndex);
        // Either area may carry the other again.
        menu.ContentScrolled(0.9);
        // Far from 0.9, so that this is a new move of the tab bar and not the echo of the line
        // above.
        menu.TabBarScrolled(0.1);
        QCOMPARE(spies.tabBar.size(), 1);
        QCOMPARE(spies.content.size(), 1);
    }

    // A toggle moves both areas to its page; neither drags the other on the way.
    void aToggleSnapsBothAreasToItsPage() {
        TabMenuController menu;
        Spies spies(menu);
        menu.TappedHelp();
        QCOMPARE(spies.snap.size(), 1);
        QCOMPARE(spies.snap.first().first().toInt(), TabMenuController::HelpsTabIndex);
        // A toggle sets the page at once, unlike a snap that began in one area, which leaves it
        // alone until SnapFinished. Activated waits for SnapFinished in both cases.
        QCOMPARE(menu.Page(), TabMenuController::HelpsTabIndex);
        QVERIFY(menu.TabBarSnapping() && menu.ContentSnapping());
        menu.ContentScrolled(0.5);
        menu.TabBarScrolled(0.6);
        QVERIFY(spies.tabBar.isEmpty() && spies.content.isEmpty());
        QVERIFY(spies.activated.isEmpty());
        menu.SnapFinished(TabMenuController::HelpsTabIndex);
        QCOMPARE(spies.activated.size(), 1);
        // Positions run from 0 to 1 over the six pages, so the last one, index 5 of 5, lies at
        // exactly 1.0.
        QCOMPARE(TabMenuController::PositionOf(TabMenuController::HelpsTabIndex), 1.0);
    }

    // Valid pages run from 0 to 5; -1 and 6 are the nearest values outside on either side.
    void pagesOutsideTheMenuAreIgnored_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("before the first") << -1;
        QTest::newRow("after the last") << 6;
    }
    void pagesOutsideTheMenuAreIgnored() {
        QFETCH(int, page);
        TabMenuController menu;
        Spies spies(menu);
        menu.MoveTo(page);
        // Called although MoveTo started no snap: a page outside the range must be refused here
        // too, or it would become the current page and be announced.
        menu.SnapFinished(page);
        QCOMPARE(menu.Page(), TabMenuController::PlayerTabIndex);
        QVERIFY(spies.snap.isEmpty() && spies.activated.isEmpty());
        QVERIFY(!menu.TabBarSnapping() && !menu.ContentSnapping());
    }
};

QTEST_MAIN(TabMenuTest)
#include "TabMenu_test.moc"
