/*
 * Checks the shared panels, the tab menu's cell and the grade badge without a backend. Most cases
 * build the item directly and look at its properties, waiting on the event loop where a fade has
 * to run. Two cases load a small piece of QML from the Zelbar module instead, to reach the C++
 * item as the interface uses it. The grade case also saves a sheet of all the pictures for a
 * person to look at.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "Common/UI/AlertPanel.h"
#include "Common/UI/FixAspectExtensions.h"
#include "Common/UI/GradeBadge.h"
#include "Common/UI/LoadingPanel.h"
#include "Title/TabMenu/IndexItemCell.h"
#include "UiDriver.h"

// Pulls the statically linked QML plugin into this program; without it the linker may drop it and
// `import Zelbar` would fail.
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
        QVERIFY(alert.isVisible());
        // The fade runs on the event loop, so the full opacity is waited for and not expected at
        // once.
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
        // Lets the hide get under way, so that Show() has a running fade to turn around.
        QTest::qWait(100);
        alert.Show();
        // Waits longer than a whole fade. If the end of the interrupted hide were still to come,
        // it would have hidden the panel by now.
        QTest::qWait(PopupBasePanel::FadeMilliseconds + 100);
        QVERIFY(alert.isVisible());
        QCOMPARE(alert.opacity(), 1.0);
    }

    void anAlertWithOnlyARightActionHasNoLeftButtons() {
        AlertPanel alert;
        // What is not given is not shown: no title text and no left actions here, so only the body
        // and the right button remain.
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
        // This set-up has no left action, so the earlier one must be cleared, not just left in
        // place. The left tap below then runs nothing, and only "new right" is recorded.
        alert.SetTitleBodyActions(QStringLiteral("t"), std::nullopt,
                                  AlertAction{QStringLiteral("C"), [&] { ran << "new right"; }});
        alert.TapRight();
        alert.TapLeft1();
        QCOMPARE(ran, QStringList{QStringLiteral("new right")});
        QVERIFY(alert.isVisible() == false);  // buttons do not hide the alert by themselves
    }

    void aLoadingPanelShownTwiceKeepsOneSequenceAndTheLatestMessage() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Zelbar
            LoadingPanelView { width: 390; height: 844 }
        )",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        // create() gives null when the QML has an error, and the next check prints the reason. The
        // object is declared after the engine and so is destroyed before it.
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
        // Hiding pauses the dice and does not stop them, so the sequence keeps its place.
        QCOMPARE(panel->JumpSequence().state(), QAbstractAnimation::Paused);
    }

    void aWidePictureFittedIntoASquareFillsTheWidthAndHalfTheHeight() {
        QCOMPARE(FixAspectExtensions::FittedSize({200, 100}, {50, 50}), QSizeF(50, 25));
        QCOMPARE(FixAspectExtensions::FittedSize({100, 400}, {80, 80}), QSizeF(20, 80));
    }

    // Selecting and deselecting swap only the colours; the title set by Init() stays.
    void indexCellsSelectAndDeselect() {
        Zelbar::Title::TabMenu::IndexItemCell cell;
        cell.Init(QStringLiteral("General"));
        cell.Select();
        QCOMPARE(cell.TitleColor(), QColor(Qt::white));
        QCOMPARE(cell.BackColor(), QColor(35, 24, 21, 255));
        cell.Deselect();
        QCOMPARE(cell.TitleColor(), QColor(35, 24, 21, 255));
        QCOMPARE(cell.BackColor(), QColor(20, 20, 20, 31));
        QCOMPARE(cell.TitleText(), QStringLiteral("General"));
    }

    // Sixteen different pictures: a player tells every grade apart, and an unknown id shows
    // the lowest grade rather than nothing.
    void everyGradeHasAPictureOfItsOwn() {
        QList<QImage> pictures;
        for (int grade = 0; grade < GradeBadge::GradeCount; ++grade) {
            const auto picture = GradeBadge::Paint(QString::number(grade), 64);
            QCOMPARE(picture.size(), QSize(64, 64));
            QVERIFY2(qAlpha(picture.pixel(32, 40)) == 255, "the middle of the badge is drawn");
            // The corner must stay clear, so that the badge can lie on any background.
            QCOMPARE(qAlpha(picture.pixel(0, 63)), 0);
            // Each picture is compared with all the earlier ones, so every pair is checked once:
            // 120 comparisons for sixteen grades.
            for (const auto& other : std::as_const(pictures)) {
                QVERIFY2(picture != other, qPrintable(QStringLiteral("grade %1").arg(grade)));
            }
            pictures.append(picture);
        }
        // One row of 64-pixel squares, 1024 wide for sixteen grades, on a dark ground that shows
        // the clear parts.
        QImage sheet(64 * GradeBadge::GradeCount, 64, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(35, 24, 21));
        QPainter painter(&sheet);
        for (int grade = 0; grade < GradeBadge::GradeCount; ++grade) {
            painter.drawImage(grade * 64, 0, pictures.at(grade));
        }
        // The painter has to let go of the image before it is saved.
        painter.end();
        sheet.save(Zelbar::Tests::ArtifactPath(QStringLiteral("grades.png")));
        // The ids run from 0 to 15, so "16" is the first one past the end. It and an empty id both
        // get the picture of grade 0.
        QCOMPARE(GradeBadge::Paint(QStringLiteral("16"), 64), pictures.first());
        QCOMPARE(GradeBadge::Paint(QString(), 64), pictures.first());
    }

    void theGradePictureComponentPaintsTheGivenGrade() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import Zelbar\nGradePicture { gradeId: \"15\" }",
                          QUrl(QStringLiteral("qrc:/grade.qml")));
        std::unique_ptr<QObject> picture(component.create());
        QVERIFY2(picture, qPrintable(component.errorString()));
        // Found by object name, so renaming it in the QML breaks this lookup.
        auto* badge = picture->findChild<GradeBadge*>(QStringLiteral("gradeBadge"));
        QVERIFY(badge != nullptr);
        QCOMPARE(badge->GradeId(), QStringLiteral("15"));
        // Set on the outer component and read from the badge inside: the id has to follow later
        // changes, not just its first value.
        picture->setProperty("gradeId", QStringLiteral("3"));
        QCOMPARE(badge->GradeId(), QStringLiteral("3"));
    }
};

QTEST_MAIN(PanelsTest)
#include "Panels_test.moc"
