#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVector3D>
#include <algorithm>
#include <memory>
#include <optional>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "Common/LanguageManager.h"
#include "Common/UserPreferences.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/GoalObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/Common/Camera/MatchCameraRotator.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"
#include "Match/Replay/ReplayModel.h"
#include "Match/Result/ResultBaseController.h"
#include "Match/Solo/SoloMatchController.h"
#include "UiDriver.h"
#include "UiLaunch.h"

// The QML module is linked in statically, so its plugin has to be imported by name before the
// application can load its types.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using namespace Zelbar::Match;
using Zelbar::Tests::ArtifactPath;
using Zelbar::Tests::BackendProcess;

namespace {
// The moves a simple player prefers, best first: into the goal, else as far forward as it can.
std::vector<MoveEntity> RankMoves(const MatchEntity& match, const std::string& me) {
    // The list comes from the position as it stands, so it is built anew for each turn.
    auto moves = MatchRules::LegalMoves(match);
    const int goalRow = match.GoalRowOf(me);
    // A goal scores 1000, far above any step. Otherwise the row reached counts tenfold, then the
    // token furthest back is preferred, and each level of height costs one. With the goal on row
    // 5, a step from row 0 to 1 gives -40 + 5 = -35 and one from row 1 to 2 gives -30 + 4 = -26,
    // so the second is tried first.
    const auto score = [&](const MoveEntity& move) {
        const auto& token = *match.tokens.At(move.tokenId);
        return move.isGoal ? 1000
                           : -std::abs(goalRow - move.positionZ) * 10 +
                                 std::abs(goalRow - token.positionZ) - move.positionY;
    };
    // A stable sort keeps equal scores in the order of LegalMoves, so the same position gives the
    // same ranking.
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const MoveEntity& x, const MoveEntity& y) { return score(x) > score(y); });
    return moves;
}
}  // namespace

// The real application against a real backend, played by clicks on the rendered board.
class SoloPlayTest : public QObject {
    Q_OBJECT

    BackendProcess _backend;
    QTemporaryDir _profile;
    // Declared last and so destroyed first, while the backend and the profile directory still
    // exist.
    std::unique_ptr<Zelbar::App::ClientApplication> _client;

    QQuickWindow* Window() const { return _client->Window(); }
    // Asked for at each use because loading a scene replaces the root. Items found under an
    // earlier root must not be kept across such a change.
    QQuickItem* Root() const { return _client->Scenes()->CurrentRoot(); }

    void Screenshot(const QString& name) { Window()->grabWindow().save(ArtifactPath(name)); }

    // True means that the click was sent, not that it had an effect, so callers wait for the
    // change they expect. An item that is absent or hidden gives a warning and false.
    bool ClickItem(const QString& objectName) {
        auto* item = Root()->findChild<QQuickItem*>(objectName);
        if (item == nullptr || !item->isVisible()) {
            qWarning("No visible %s", qPrintable(objectName));
            return false;
        }
        // Mouse events take window coordinates, so the centre of the item is mapped out of its own
        // coordinates first.
        const auto centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(Window(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // A window point where the stage's pick finds the board object, near a point of the 3D
    // scene: the centre, else around it (a lifted die may hide part of a square).
    std::optional<QPoint> ScreenPoint(const QVector3D& scenePosition, QObject* target) {
        auto* stage = Root()->findChild<QQuickItem*>(QStringLiteral("matchStage"));
        auto* view = qvariant_cast<QQuickItem*>(stage->property("view"));
        // Nine points are tried, starting with the centre itself; the offsets of 0.7 are in scene
        // units along X and Z.
        for (const float dz : {0.0F, -0.7F, 0.7F}) {
            for (const float dx : {0.0F, -0.7F, 0.7F}) {
                QVector3D point;
                // Goes from the 3D scene to a point in the view, then back through the stage's own
                // pick. Projection alone would not do, since another object may lie in front of
                // that point.
                QMetaObject::invokeMethod(view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, point),
                                          Q_ARG(QVector3D, scenePosition + QVector3D(dx, 0, dz)));
                const QPointF viewPoint(point.x(), point.y());
                QVariant hit;
                QMetaObject::invokeMethod(stage, "pickAt", Q_RETURN_ARG(QVariant, hit),
                                          Q_ARG(QVariant, viewPoint.x()),
                                          Q_ARG(QVariant, viewPoint.y()));
                auto* model = qvariant_cast<QObject*>(hit);
                if (model != nullptr &&
                    qvariant_cast<QObject*>(model->property("boardObject")) == target) {
                    // The point is relative to the view, while the click needs it relative to the
                    // window.
                    return view->mapToScene(viewPoint).toPoint();
                }
            }
        }
        return std::nullopt;  // hidden from this angle
    }

    // Board objects give positions local to the board; the board's parent node turns them into
    // scene coordinates, which ScreenPoint expects.
    QVector3D OnBoard(Board::BoardObject* board, const QVector3D& local) {
        QVector3D scene;
        QMetaObject::invokeMethod(board->parent(), "mapPositionToScene",
                                  Q_RETURN_ARG(QVector3D, scene), Q_ARG(QVector3D, local));
        return scene;
    }

    // Aims 0.9 above the die's scene position. The die itself is passed as the target, so a die
    // hidden by another gives no point unless the pick still reaches some part of it.
    std::optional<QPoint> TokenPoint(Board::TokenObject* token) {
        const auto centre = qvariant_cast<QVector3D>(token->View()->property("scenePosition"));
        return ScreenPoint(centre + QVector3D(0.0F, 0.9F, 0.0F), token);
    }

    void WaitForFrames(int count) {
        for (int i = 0; i < count; ++i) {
            QSignalSpy swapped(Window(), &QQuickWindow::frameSwapped);
            // A window in which nothing changes may draw no frame, so one is requested each time.
            // After two seconds without a frame the wait is given up quietly, and callers test the
            // state they need themselves.
            Window()->update();
            if (!swapped.wait(2000)) {
                return;
            }
        }
    }

    // Null while the current scene has no such controller, for example on the title. It is looked
    // up again after a rematch.
    Solo::SoloMatchController* Controller() {
        return Root()->findChild<Solo::SoloMatchController*>(QStringLiteral("SoloMatchController"));
    }

    // Selects the token of the best move whose destination can be seen, and clicks that
    // destination; a move hidden from the camera is skipped (its token deselected again).
    // A die that a stack in front hides from one side shows from another: as a player would,
    // turn the board and look again.
    bool ClickSomeMoveFromAnySide(Solo::SoloMatchController& controller) {
        for (int side = 0; side < 4; ++side) {
            if (ClickSomeMove(controller)) {
                return true;
            }
            if (!ClickItem(QStringLiteral("rotateLeftButton"))) {
                return false;
            }
            // The camera's turn, with a frame's margin.
            QTest::qWait(Common::Camera::MatchCameraRotator::MoveDuration + 100);
            WaitForFrames(2);
        }
        return false;
    }

    // Selects the token of the best move whose destination can be seen, and clicks that
    // destination; a move hidden from the camera is skipped (its token deselected again).
    bool ClickSomeMove(Solo::SoloMatchController& controller) {
        auto* vm = controller.SoloViewModel();
        auto* board = controller.BoardObject();
        // Goes down the ranking until one move can be made by clicks. True means only that a
        // destination was clicked; PlayToTheEnd checks that the turn count went up.
        for (const auto& move : RankMoves(vm->Match(), vm->MyId())) {
            auto* token = board->FindTokenObject(move.tokenId);
            const auto from = TokenPoint(token);
            if (!from) {
                continue;
            }
            QTest::mouseClick(Window(), Qt::LeftButton, {}, *from);
            // A click that does not select the token is no failure yet: the next move in the
            // ranking is tried.
            if (!QTest::qWaitFor([&] { return token->IsSelected(); }, 2000)) {
                continue;
            }
            // The pick sees the highlighted markers once a frame has drawn them; a computer
            // move still landing holds the touch back until it has.
            WaitForFrames(2);
            if (!QTest::qWaitFor([&] { return controller.AcceptsTouch(); }, 5000)) {
                return false;
            }
            WaitForFrames(1);
            std::optional<QPoint> target;
            if (move.isGoal) {
                auto* goal = board->FindGoalObject(vm->MyId());
                target = ScreenPoint(OnBoard(board, goal->Position()), goal);
            } else if (move.positionY > 0) {
                // A climb ends on an occupied square, so the click must go to the die on top of it
                // and not to the square. For a move to (2, 3) at height 1 that is the last entry
                // of map[2][3].
                const auto map = vm->Match().TokensMap();
                const auto& cell = map[static_cast<std::size_t>(move.positionX)]
                                      [static_cast<std::size_t>(move.positionZ)];
                target = TokenPoint(board->FindTokenObject(cell.back()->id));
            } else {
                auto* square = board->FindSquareObject(move.positionX, move.positionZ);
                target = ScreenPoint(OnBoard(board, square->Position()), square);
            }
            if (!target) {
                // The selection must be gone before the next token is tried, so a token that stays
                // selected ends the attempt.
                QTest::mouseClick(Window(), Qt::LeftButton, {}, *from);  // deselect
                if (!QTest::qWaitFor([&] { return !token->IsSelected(); }, 2000)) {
                    return false;
                }
                continue;
            }
            QTest::mouseClick(Window(), Qt::LeftButton, {}, *target);
            return true;
        }
        return false;
    }

    // The one of the items so named that is on screen, once one is.
    QQuickItem* WaitForVisible(const QString& objectName) {
        // Several items may carry the same name, so the first visible one is looked for among all
        // of them. The result stays null if none shows within five seconds, which is why the
        // return value of the wait can be ignored.
        QQuickItem* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                const auto items = Root()->findChildren<QQuickItem*>(objectName);
                const auto found = std::find_if(items.begin(), items.end(),
                                                [](QQuickItem* item) { return item->isVisible(); });
                shown = found == items.end() ? nullptr : *found;
                return shown != nullptr;
            },
            5000);
        return shown;
    }

    // Clicks retire once it has faded in and takes clicks.
    bool ClickRetire() {
        auto* retire = Root()->findChild<QQuickItem*>(QStringLiteral("retireButton"));
        if (retire == nullptr ||
            !QTest::qWaitFor([&] { return retire->isEnabled() && retire->opacity() >= 1.0; },
                             3000)) {
            qWarning("Retire never became usable");
            return false;
        }
        return ClickItem(QStringLiteral("retireButton"));
    }

    bool Retire(const Solo::SoloMatchViewModel& vm) {
        if (!ClickRetire()) {
            return false;
        }
        auto* confirm = WaitForVisible(QStringLiteral("alertRightButton"));
        if (confirm == nullptr) {
            qWarning("The retire alert did not open");
            return false;
        }
        QTest::qWait(300);  // the alert fades in before it takes a click
        const auto centre =
            confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2));
        QTest::mouseClick(Window(), Qt::LeftButton, {}, centre.toPoint());
        return QTest::qWaitFor([&] { return vm.Match().IsOver(); }, 5000);
    }

    // Plays by clicks until the match ends; a screenshot of the first move in flight.
    bool PlayToTheEnd(const QString& prefix) {
        auto* controller = Controller();
        if (controller == nullptr || !QTest::qWaitFor(
                                         [&] {
                                             return controller->AcceptsTouch() ||
                                                    controller->SoloViewModel()->Match().IsOver();
                                         },
                                         30000)) {
            qWarning("The match did not start");
            return false;
        }
        Screenshot(prefix + "-board.png");
        auto* vm = controller->SoloViewModel();
        bool shotInFlight = false;
        for (int turn = 0; turn < 200 && !vm->Match().IsOver(); ++turn) {
            // The computer's move is applied before its animation is delivered: wait for both.
            const auto ready = [&] { return controller->AcceptsTouch() || vm->Match().IsOver(); };
            if (!QTest::qWaitFor(ready, 30000)) {
                qWarning("My turn never came");
                return false;
            }
            WaitForFrames(2);
            if (!QTest::qWaitFor(ready, 30000)) {
                qWarning("My turn never came");
                return false;
            }
            if (vm->Match().IsOver()) {
                break;
            }
            const int before = vm->Match().turnCount;
            if (RankMoves(vm->Match(), vm->MyId()).empty()) {
                // The computer may cover my last free die by a climb without ending the match;
                // with nothing to move, a player retires rather than wait for the clock.
                Screenshot(prefix + "-nothing-to-move.png");
                return Retire(*vm);
            }
            if (!ClickSomeMoveFromAnySide(*controller)) {
                Screenshot(prefix + "-no-clickable-move.png");
                qWarning("No move could be made by clicks");
                return false;
            }
            if (!shotInFlight) {
                QTest::qWait(150);
                Screenshot(prefix + "-move-in-flight.png");
                shotInFlight = true;
            }
            if (!QTest::qWaitFor(
                    [&] { return vm->Match().turnCount > before || vm->Match().IsOver(); }, 3000)) {
                Screenshot(prefix + "-missed-destination.png");
                qWarning("The destination click did not move");
                return false;
            }
        }
        return vm->Match().IsOver();
    }

    bool WaitForResult(const QString& name) {
        // The button can be found while it is still hidden, so its visibility is what shows that
        // the result is up.
        auto* again = Root()->findChild<QQuickItem*>(QStringLiteral("againButton"));
        if (again == nullptr || !QTest::qWaitFor([&] { return again->isVisible(); }, 10000)) {
            qWarning("No result buttons");
            return false;
        }
        // Leaves the result a moment to settle before the picture is taken.
        QTest::qWait(300);
        Screenshot(name);
        return true;
    }

    // "Again", answering the store-review prompt with "later" when it comes first.
    bool ClickAgain() {
        if (!ClickItem(QStringLiteral("againButton"))) {
            return false;
        }
        auto* alert = Root()->findChild<QQuickItem*>(QStringLiteral("alertPanel"));
        // The prompt does not come each time. If no alert has faded in within 800 ms, the first
        // click counts as having done its work. If one has, it is answered and waited out, and the
        // button is clicked a second time.
        if (alert != nullptr && QTest::qWaitFor([&] { return alert->opacity() > 0.99; }, 800)) {
            Screenshot(QStringLiteral("store-review-prompt.png"));
            if (!ClickItem(QStringLiteral("alertLeft2Button"))) {
                return false;
            }
            if (!QTest::qWaitFor([&] { return !alert->isVisible(); }, 2000)) {
                return false;
            }
            return ClickItem(QStringLiteral("againButton"));
        }
        return true;
    }

    // The title screen again, through its start-up, on its solo tab.
    bool OpenSoloTab() {
        // Loading the title again gives each test the same starting point, whatever scene the one
        // before it ended on.
        if (!_client->Scenes()->LoadScene(QStringLiteral("TitleScene"))) {
            return false;
        }
        // The title shows once the chart has taken the start-up's last event.
        const Zelbar::Tests::UiDriver ui(Window());
        if (!QTest::qWaitFor([&] { return ui.FindShown(QStringLiteral("tab3")) != nullptr; },
                             20000) ||
            !ui.Tap(QStringLiteral("tab3"))) {
            return false;
        }
        return QTest::qWaitFor(
            [&] {
                // Looked up on each poll, since the button may not exist yet when the tab has just
                // been tapped.
                auto* button = Root()->findChild<QQuickItem*>(QStringLiteral("soloPlayButton"));
                return button && button->isVisible();
            },
            5000);
    }

    // Steps a drop-down of the rules panel on to the option wanted (it starts at the last
    // rules played).
    bool ChooseOption(QQuickItem* panel, const char* property, const QString& next, int wanted) {
        for (int i = 0; i < 4 && panel->property(property).toInt() != wanted; ++i) {
            if (!ClickItem(next)) {
                return false;
            }
        }
        return panel->property(property).toInt() == wanted;
    }

    QQuickItem* OpenRulesPanel() {
        if (!OpenSoloTab() || !ClickItem(QStringLiteral("soloPlayButton"))) {
            return nullptr;
        }
        auto* panel = Root()->findChild<QQuickItem*>(QStringLiteral("practiceRulesPanel"));
        return QTest::qWaitFor([&] { return panel->opacity() > 0.99; }, 3000) ? panel : nullptr;
    }

    bool OpenPractice(int opponent, int board,
                      const QString& shot = QStringLiteral("practice-rules.png")) {
        auto* panel = OpenRulesPanel();
        if (panel == nullptr ||
            !ChooseOption(panel, "difficultyIndex", QStringLiteral("difficultyNext"), opponent) ||
            // An opponent that plays one board only offers no other (a step stays on it).
            !ChooseOption(
                panel, "boardTypeIndex", QStringLiteral("boardTypeNext"),
                std::min(board, static_cast<int>(
                                    panel->property("boardTypeOptions").toStringList().size()) -
                                    1)) ||
            // "First": the player opens.
            !ChooseOption(panel, "firstSecondIndex", QStringLiteral("firstSecondNext"), 1)) {
            qWarning("The rules could not be chosen");
            return false;
        }
        Screenshot(shot);
        return ClickItem(QStringLiteral("practiceStart"));
    }

    // The window as a phone of that size shows it; the stage follows on the next frames.
    void ResizeWindow(const QSize& size) {
        Window()->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(Window()->size(), size, 5000);
        WaitForFrames(3);
    }

    // The match has begun and the player, who moves first, may move.
    Solo::SoloMatchController* WaitForMyFirstTurn() {
        Solo::SoloMatchController* controller = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    controller = Controller();
                    return controller != nullptr && controller->AcceptsTouch();
                },
                30000)) {
            qWarning("The first turn never came");
            return nullptr;
        }
        return controller;
    }

    QQuickItem* HudItem(const QString& objectName) {
        return Root()->findChild<QQuickItem*>(objectName);
    }

    // The item's rectangle in window pixels.
    QRectF WindowRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Every die shows inside the window, and where the pick finds it the window shows a die,
    // not the stage's background.
    bool DiceDrawnWherePicked(Solo::SoloMatchController& controller, const QString& shot) {
        const auto image = Window()->grabWindow();
        image.save(ArtifactPath(shot));
        const QRect window(QPoint(0, 0), Window()->size());
        const QColor background(0x1f, 0x3a, 0x4a);
        int checked = 0;
        for (const auto& [id, token] : controller.BoardObject()->TokenObjects()) {
            const auto point = TokenPoint(token);
            if (!point) {
                continue;  // hidden behind another die from this angle
            }
            if (!window.contains(*point)) {
                qWarning("Die %s is outside the window", id.c_str());
                return false;
            }
            const auto scale = image.width() / static_cast<double>(window.width());
            const QColor drawn = image.pixelColor(
                QPoint(static_cast<int>(point->x() * scale), static_cast<int>(point->y() * scale)));
            if (std::abs(drawn.red() - background.red()) +
                    std::abs(drawn.green() - background.green()) +
                    std::abs(drawn.blue() - background.blue()) <
                24) {
                qWarning("Die %s is picked where nothing is drawn", id.c_str());
                return false;
            }
            ++checked;
        }
        return checked > 0;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        // Not the first launch, which opens the tutorial by itself.
        QVERIFY(Zelbar::Tests::WriteReturningProfile(_profile.path()));
        QVERIFY(_backend.Start());
        QStandardPaths::setTestModeEnabled(true);  // the shared picture stays out of ~/.cache
        // The profile, the backend, the test paths and the identity all have to be in place before
        // the launch, because the client is started with them.
        Zelbar::App::ClientApplication::ConfigureIdentity();
        _client = Zelbar::Tests::LaunchToTitle({_backend.Url(), _profile.path()});
        QVERIFY(_client);
    }

    // Closes the client while the backend it talks to is still running.
    void cleanupTestCase() { _client.reset(); }

    void aWholeMatchAgainstEasyThenTheRematch() {
        QVERIFY(OpenPractice(0, 0));
        QVERIFY(PlayToTheEnd(QStringLiteral("solo-easy")));
        QVERIFY(WaitForResult(QStringLiteral("solo-easy-result.png")));
        // Sharing saves the screen as a PNG (and hands it to the clipboard on the desktop).
        QFile::remove(Result::ResultBaseController::SharedImagePath());
        QVERIFY(ClickItem(QStringLiteral("shareButton")));
        const QImage shared(Result::ResultBaseController::SharedImagePath());
        QCOMPARE(shared.size(), Window()->grabWindow().size());
        // The player is told where the picture went.
        auto* notice = WaitForVisible(QStringLiteral("alertBody"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->property("text").toString().contains(
            QDir::toNativeSeparators(Result::ResultBaseController::SharedImagePath())));
        QTest::qWait(300);  // the alert fades in before it takes a click
        Screenshot(QStringLiteral("solo-shared.png"));
        QVERIFY(ClickItem(QStringLiteral("alertRightButton")));
        auto* alert = Root()->findChild<QQuickItem*>(QStringLiteral("alertPanel"));
        QTRY_VERIFY_WITH_TIMEOUT(!alert->isVisible(), 3000);
        // Kept among the replays as the finished match, once however often it is tapped.
        QVERIFY(ClickItem(QStringLiteral("saveReplayButton")));
        QVERIFY(ClickItem(QStringLiteral("saveReplayButton")));
        const auto replays = Zelbar::Match::Replay::ReplayModel::GetMatches();
        QCOMPARE(replays.size(), std::size_t(1));
        QCOMPARE(Json::MatchJsonCodec::ToSavedJson(replays.front()),
                 Json::MatchJsonCodec::ToSavedJson(Controller()->SoloViewModel()->Match()));
        // The finished match reaches the backend.
        QTRY_COMPARE_WITH_TIMEOUT(
            Zelbar::Common::UserPreferences::Instance().GetPendingSoloMatches().size(), 0, 20000);
        QVERIFY(ClickAgain());
        QTRY_VERIFY_WITH_TIMEOUT(Controller() != nullptr &&
                                     Controller()->SoloViewModel() != nullptr &&
                                     Controller()->SoloViewModel()->Match().turnCount == 0,
                                 10000);
        QVERIFY(PlayToTheEnd(QStringLiteral("solo-rematch")));
        QVERIFY(WaitForResult(QStringLiteral("solo-rematch-result.png")));
    }

    // Hard, chosen three steps on, plays the small board only, and a player clicking the
    // best-ranked moves loses to it.
    void aMatchAgainstHardIsLost() {
        QVERIFY(OpenPractice(3, 1, QStringLiteral("practice-rules-hard.png")));
        QTRY_VERIFY_WITH_TIMEOUT(Controller() != nullptr, 10000);
        QCOMPARE(Controller()->Rule().Difficulty, QStringLiteral("Hard"));
        QCOMPARE(Controller()->Rule().BoardType, QStringLiteral("5x6"));
        QVERIFY(PlayToTheEnd(QStringLiteral("solo-hard")));
        QCOMPARE(Controller()->SoloViewModel()->Match().winner, std::optional<std::string>("Hard"));
        QVERIFY(WaitForResult(QStringLiteral("solo-hard-result.png")));
    }

    void aMatchOnTheLargeBoard() {
        QVERIFY(OpenPractice(0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(Controller() != nullptr, 10000);
        // Confirms that the one step on the panel reached the match, before a whole game is spent
        // on it.
        QCOMPARE(Controller()->Rule().BoardType, QStringLiteral("6x7"));
        QVERIFY(PlayToTheEnd(QStringLiteral("solo-6x7")));
        QVERIFY(WaitForResult(QStringLiteral("solo-6x7-result.png")));
    }

    // Back on the title after a match, the panel offers the rules last played.
    void thePanelKeepsTheLastRules() {
        QVERIFY(_client->Scenes()->LoadScene(QStringLiteral("TitleScene")));
        auto* panel = OpenRulesPanel();
        QVERIFY(panel);
        QCOMPARE(panel->property("boardTypeIndex").toInt(), 1);  // the large board, as before
        QCOMPARE(panel->property("firstSecondIndex").toInt(), 1);
        QVERIFY(ClickItem(QStringLiteral("practiceCancel")));
        QTRY_VERIFY(!panel->isVisible());
    }

    void aMatchWithTeleportingDice() {
        // Set before the match is opened, so that the match starts with it.
        Zelbar::Common::UserPreferences::Instance().SetCurrentTokenMoveType(
            QStringLiteral("Teleport"));
        QVERIFY(OpenPractice(0, 0));
        QVERIFY(PlayToTheEnd(QStringLiteral("solo-teleport")));
        QVERIFY(WaitForResult(QStringLiteral("solo-teleport-result.png")));
        // The preferences are shared by the whole suite, so the usual way of moving is put back
        // for the tests that follow.
        Zelbar::Common::UserPreferences::Instance().SetCurrentTokenMoveType(
            QStringLiteral("Normal"));
    }

    // The board, its picking, its framing and the result follow the window at any size: a
    // whole match on the large board by clicks.
    void aWholeMatchAtOtherWindowSizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x1170") << QSize(540, 1170);
        QTest::newRow("1080x2340") << QSize(1080, 2340);
        QTest::newRow("landscape 1280x720") << QSize(1280, 720);
    }

    void aWholeMatchAtOtherWindowSizes() {
        QFETCH(QSize, size);
        ResizeWindow(size);
        const auto prefix = QStringLiteral("solo-%1x%2").arg(size.width()).arg(size.height());
        QVERIFY(OpenPractice(0, 1));
        auto* controller = WaitForMyFirstTurn();
        QVERIFY(controller);
        WaitForFrames(2);
        QVERIFY(DiceDrawnWherePicked(*controller, prefix + "-first-turn.png"));
        for (const auto* name :
             {"playerPlate", "opponentPlate", "retireButton", "matchHelpButton"}) {
            auto* item = HudItem(QString::fromLatin1(name));
            QVERIFY2(item && QRectF(QPointF(0, 0), Window()->size()).contains(WindowRect(item)),
                     name);
        }
        QVERIFY(PlayToTheEnd(prefix));
        QVERIFY(WaitForResult(prefix + "-result.png"));
        auto* headline = HudItem(QStringLiteral("resultPlate"));
        QVERIFY(QRectF(QPointF(0, 0), Window()->size()).contains(WindowRect(headline)));
        ResizeWindow({390, 844});
    }

    // Retire is there from the very first turn of the player who moves first.
    void retireOnTheVeryFirstTurn() {
        QVERIFY(OpenPractice(0, 0));
        auto* controller = WaitForMyFirstTurn();
        QVERIFY(controller);
        auto* vm = controller->SoloViewModel();
        QCOMPARE(vm->Match().turnCount, 0);
        auto* retire = HudItem(QStringLiteral("retireButton"));
        QTRY_VERIFY_WITH_TIMEOUT(retire->isEnabled() && retire->opacity() >= 1.0, 3000);
        QVERIFY(Retire(*vm));
        QVERIFY(WaitForResult(QStringLiteral("solo-retired-on-the-first-turn.png")));
        QCOMPARE(HudItem(QStringLiteral("reasonText"))->property("text").toString(),
                 qtTrId("Match/ResultReasonYouRetired"));
    }

    // The help button opens the rules and the camera buttons' help; the solo clock stands
    // still under it, and under the retire dialog, and runs again when they close.
    void theHelpButtonOpensTheRulesAndHoldsTheClock() {
        QVERIFY(OpenPractice(0, 0));
        auto* controller = WaitForMyFirstTurn();
        QVERIFY(controller);
        auto* clock = controller->MyTimeLimitTimer();
        QVERIFY(clock->IsCounting());
        QVERIFY(ClickItem(QStringLiteral("matchHelpButton")));
        auto* help = HudItem(QStringLiteral("helpView"));
        QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), 2000);
        QVERIFY(!clock->IsCounting());
        const float held = clock->TimeLeft();
        QVERIFY(HudItem(QStringLiteral("helpCameraSection"))->isVisible());
        QVERIFY(!controller->AcceptsTouch());
        WaitForFrames(3);
        Screenshot(QStringLiteral("solo-help.png"));
        QCOMPARE(clock->TimeLeft(), held);
        QVERIFY(ClickItem(QStringLiteral("helpClose")));
        QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), 2000);
        QVERIFY(clock->IsCounting());

        QVERIFY(ClickRetire());
        auto* cancel = WaitForVisible(QStringLiteral("alertLeft1Button"));
        Screenshot(QStringLiteral("solo-retire-alert.png"));
        QVERIFY(cancel);
        QVERIFY(!clock->IsCounting());
        QTest::qWait(300);  // the alert fades in before it takes a click
        QTest::mouseClick(Window(), Qt::LeftButton, {}, WindowRect(cancel).center().toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(clock->IsCounting(), 2000);
        QVERIFY(Retire(*controller->SoloViewModel()));
        QVERIFY(WaitForResult(QStringLiteral("solo-after-help-result.png")));
    }

    // The player's turn, banner and clock, begins when the computer's die has landed.
    void theClockWaitsForTheComputersDieToLand() {
        QVERIFY(OpenPractice(0, 0));
        auto* controller = WaitForMyFirstTurn();
        QVERIFY(controller);
        auto* vm = controller->SoloViewModel();
        QCOMPARE(HudItem(QStringLiteral("playerPlateName"))->property("text").toString(),
                 QString::fromStdString(vm->Match().players.At(vm->MyId()).name));
        QVERIFY(ClickSomeMoveFromAnySide(*controller));
        QTRY_VERIFY_WITH_TIMEOUT(vm->Match().turnCount == 1, 3000);
        // The computer's move is recorded first, then its die flies.
        QTRY_VERIFY_WITH_TIMEOUT(vm->Match().turnCount == 2 && controller->IsTokenMoving(), 30000);
        auto* clock = controller->MyTimeLimitTimer();
        const float atTakeOff = clock->TimeLeft();
        QVERIFY(!clock->IsCounting());
        QCOMPARE(HudItem(QStringLiteral("turnBanner"))->opacity() < 1.0, true);
        Screenshot(QStringLiteral("solo-computer-die-in-flight.png"));
        float atLanding = -1;
        const auto landed = connect(controller, &MatchBaseController::TokenMoveFinished, this,
                                    [&] { atLanding = clock->TimeLeft(); });
        QTRY_VERIFY_WITH_TIMEOUT(atLanding >= 0, 5000);
        disconnect(landed);
        // Nothing of the flight came off the player's time.
        QVERIFY2(atTakeOff - atLanding < 0.05F,
                 qPrintable(QStringLiteral("%1 -> %2").arg(atTakeOff).arg(atLanding)));
        QTRY_VERIFY_WITH_TIMEOUT(clock->IsCounting(), 1000);
        QVERIFY(Retire(*vm));
        QVERIFY(WaitForResult(QStringLiteral("solo-clock-result.png")));
    }

    // Right to left: the plates mirror with nothing drawn over the names, and "YOUR TURN"
    // stands by the player's own plate.
    void theHudInArabic() {
        const auto arabic = Zelbar::Tests::LanguageForTheCase(QStringLiteral("Arabic"));
        ResizeWindow({540, 1170});
        QVERIFY(OpenPractice(0, 0));
        auto* controller = WaitForMyFirstTurn();
        QVERIFY(controller);
        auto* banner = HudItem(QStringLiteral("turnBanner"));
        QTRY_VERIFY_WITH_TIMEOUT(banner->opacity() >= 1.0 && banner->scale() == 1.0, 3000);
        WaitForFrames(3);
        Screenshot(QStringLiteral("solo-arabic.png"));
        for (const auto* plate : {"playerPlate", "opponentPlate"}) {
            const auto name = WindowRect(HudItem(QString::fromLatin1(plate) + "Name"));
            const auto clockName = QString::fromLatin1(plate) == u"playerPlate"
                                       ? QStringLiteral("playerClock")
                                       : QStringLiteral("opponentClock");
            auto* clock = HudItem(clockName);
            const auto clockRect = WindowRect(clock);
            QVERIFY2(name.width() > 40, plate);
            QVERIFY2(!name.intersects(clockRect), plate);
            // Mirrored: the clock is on the plate's left.
            QVERIFY2(clockRect.right() < name.left(), plate);
        }
        const auto plate = WindowRect(HudItem(QStringLiteral("playerPlate")));
        const auto bannerRect = WindowRect(banner);
        QVERIFY(bannerRect.right() > plate.center().x());  // on the player's (right) side
        QVERIFY(Retire(*controller->SoloViewModel()));
        QVERIFY(WaitForResult(QStringLiteral("solo-arabic-result.png")));
        ResizeWindow({390, 844});
    }

    void theTutorialReachesItsEnd() {
        QVERIFY(OpenSoloTab());
        QVERIFY(ClickItem(QStringLiteral("tutorialButton")));
        auto* help = Root()->findChild<QQuickItem*>(QStringLiteral("helpView"));
        QVERIFY(help != nullptr);
        // The tutorial opens its help by itself; it is closed below before the board is played.
        QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), 15000);
        Screenshot(QStringLiteral("tutorial-help.png"));
        QVERIFY(ClickItem(QStringLiteral("helpClose")));
        QVERIFY(PlayToTheEnd(QStringLiteral("tutorial")));
        QVERIFY(WaitForResult(QStringLiteral("tutorial-result.png")));
        QVERIFY(ClickAgain());
        QTRY_VERIFY_WITH_TIMEOUT(Controller() != nullptr && !Controller()->Rule().IsTutorial,
                                 10000);  // again is an ordinary practice match
    }
};

// Unlike the suites without a window, this one needs a GUI application object, since it renders
// and takes mouse input.
QTEST_MAIN(SoloPlayTest)
#include "SoloPlay_test.moc"
