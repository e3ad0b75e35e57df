/*
 * Tests the shared popup panels, the picture fitting and the index cells of the tab menu. Alerts
 * and cells are plain C++ objects here, so their getters can be read directly. The loading panel
 * is created from QML instead, because the test needs the dice animation of its layout. Fades run
 * on the event loop, so the end of one is polled, while changes expected at once are checked
 * without waiting.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include "Common/UI/AlertPanel.h"
#include "Common/UI/FixAspectExtensions.h"
#include "Common/UI/LoadingPanel.h"
#include "Title/TabMenu/IndexItemCell.h"

// Registers the statically linked QML plugin, which the "import Zelbar" line in the loading panel
// test relies on.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using namespace Zelbar::Common::UI;

class PanelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anAlertStartsHiddenAndFadesInAndOut() {
        AlertPanel alert;
        QVERIFY(!alert.isVisible());
        QCOMPARE(alert.opacity(), 0.0);
        alert.Show();
        // Show makes the panel visible before the fade starts; Hide clears visibility at the end
        // of its fade.
        QVERIFY(alert.isVisible());
        QTRY_COMPARE(alert.opacity(), 1.0);
        alert.Hide();
        QVERIFY(alert.isVisible());  // still fading
        QTRY_VERIFY(!alert.isVisible());
        QCOMPARE(alert.opacity(), 0.0);
    }

    void showingDuringAHideKeepsThePanelShown() {
        AlertPanel alert;
        alert.Show();
        QTRY_COMPARE(alert.opacity(), 1.0);
        alert.Hide();
        // Lets the hide get under way, so that Show has to interrupt it.
        QTest::qWait(100);
        alert.Show();
        // Waits past the full fade time: if the interrupted hide still finished, it would have
        // hidden the panel by now.
        QTest::qWait(PopupBasePanel::FadeMilliseconds + 100);
        QVERIFY(alert.isVisible());
        QCOMPARE(alert.opacity(), 1.0);
    }

    void anAlertWithOnlyARightActionHasNoLeftButtons() {
        AlertPanel alert;
        // An absent title hides its line, and left actions that are not passed hide their buttons.
        alert.SetTitleBodyActions(std::nullopt, QStringLiteral("body"),
                                  AlertAction{QStringLiteral("OK"), {}});
        QVERIFY(!alert.TitleVisible());
        QVERIFY(alert.BodyVisible());
        QVERIFY(!alert.Left1Visible());
        QVERIFY(!alert.Left2Visible());
        QCOMPARE(alert.RightText(), QStringLiteral("OK"));
    }

    void settingUpAgainReplacesEveryCallback() {
        AlertPanel alert;
        QStringList ran;
        alert.SetTitleBodyActions(QStringLiteral("t"), std::nullopt,
                                  AlertAction{QStringLiteral("A"), [&] { ran << "old right"; }},
                                  AlertAction{QStringLiteral("B"), [&] { ran << "old left"; }});
        // Passes no left action, so the earlier one has to be cleared. If it were kept, TapLeft1
        // below would add "old left" to the list.
        alert.SetTitleBodyActions(QStringLiteral("t"), std::nullopt,
                                  AlertAction{QStringLiteral("C"), [&] { ran << "new right"; }});
        alert.TapRight();
        alert.TapLeft1();
        QCOMPARE(ran, QStringList{QStringLiteral("new right")});
        QVERIFY(alert.isVisible() == false);  // buttons do not hide the alert by themselves
    }

    void aLoadingPanelShownTwiceKeepsOneSequenceAndTheLatestMessage() {
        QQmlEngine engine;
        // Makes the module's files in the resources available to the import.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Zelbar
            LoadingPanelView { width: 390; height: 844 }
        )",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* panel = qobject_cast<LoadingPanel*>(object.get());
        QVERIFY(panel);
        QCOMPARE(panel->JumpSequence().animationCount(), 8);  // four dice, up and down
        QVERIFY(!panel->IsJumping());
        panel->Show(QStringLiteral("first"));
        const auto elapsed = panel->JumpSequence().currentTime();
        panel->Show(QStringLiteral("second"));
        QVERIFY(panel->IsJumping());
        QVERIFY(panel->JumpSequence().currentTime() >= elapsed);  // not restarted
        QCOMPARE(panel->Message(), QStringLiteral("second"));
        panel->Hide();
        // Paused and not stopped, so the sequence keeps its current position.
        QCOMPARE(panel->JumpSequence().state(), QAbstractAnimation::Paused);
    }

    void aWidePictureFittedIntoASquareFillsTheWidthAndHalfTheHeight() {
        // The smaller of the two scale factors wins: 50/200 = 0.25 and 50/100 = 0.5, so 200x100
        // becomes 50x25. In the next case 80/400 = 0.2 decides and gives 20x80.
        QCOMPARE(FixAspectExtensions::FittedSize({200, 100}, {50, 50}), QSizeF(50, 25));
        QCOMPARE(FixAspectExtensions::FittedSize({100, 400}, {80, 80}), QSizeF(20, 80));
    }

    void indexCellsSelectAndDeselect() {
        Zelbar::Title::TabMenu::IndexItemCell cell;
        cell.Init(QStringLiteral("General"));
        cell.Select();
        QCOMPARE(cell.TitleColor(), QColor(Qt::white));
        // The dark colour changes places: it is the background of a selected cell and the title of
        // a deselected one, whose background is nearly transparent at alpha 31 of 255.
        QCOMPARE(cell.BackColor(), QColor(35, 24, 21, 255));
        cell.Deselect();
        QCOMPARE(cell.TitleColor(), QColor(35, 24, 21, 255));
        QCOMPARE(cell.BackColor(), QColor(20, 20, 20, 31));
        QCOMPARE(cell.TitleText(), QStringLiteral("General"));
    }
};

QTEST_MAIN(PanelsTest)
#include "Panels_test.moc"
