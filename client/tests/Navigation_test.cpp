#include <QSignalSpy>
#include <QTest>

#include "Common/Navigation/Navigation.h"

using Zelbar::Common::Navigation::Navigation;

class NavigationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedEventsMoveBetweenStartAndTitle() {
        Navigation navigation;
        QVERIFY(navigation.IsReady());
        QTRY_COMPARE(navigation.ActiveState(), QStringLiteral("Start"));
        navigation.SubmitEvent(Navigation::CompleteLoading);
        QTRY_COMPARE(navigation.ActiveState(), QStringLiteral("Title"));
        navigation.SubmitEvent(QStringLiteral("NoSuchEvent"));
        QTest::qWait(20);
        QCOMPARE(navigation.ActiveState(), QStringLiteral("Title"));
        navigation.SubmitEvent(Navigation::ConnectionFailed);
        QTRY_COMPARE(navigation.ActiveState(), QStringLiteral("Start"));
    }
};

QTEST_GUILESS_MAIN(NavigationTest)
#include "Navigation_test.moc"
