/*
 * Runs the match board's QML scene in a real window and checks, by mouse clicks and drags, that
 * what shows on the board is also what a touch hits. Each test builds its own Stage and match
 * record, edits the record, loads it into the board and then compares touches, final positions and
 * pictures with the record. Moves go through the rules, a move style and the shared animation
 * queue, so the record changes at once while the die on screen follows later. Pictures are saved
 * as artifacts and checked only for having enough colours, not against a reference.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "Common/AnimationQueue.h"
#include "Match/Board/BoardHit.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/DiceGeometry.h"
#include "Match/Common/Camera/MatchCameraRotator.h"
#include "Match/Common/TokenMove/TokenMoveFactory.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"

// The QML module is linked in as a static plugin; without this import its types would not be
// registered and the stage's QML could not load.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::Match::MatchEntity;
using Zelbar::Match::MatchRules;
using Zelbar::Match::MatchTag;
using Zelbar::Match::TokenEntity;
using Zelbar::Match::TokenPtr;
using Zelbar::Match::Board::BoardHit;
using Zelbar::Match::Board::BoardObject;
using Zelbar::Match::Board::DiceGeometry;
using Zelbar::Match::Board::TokenObject;
namespace TokenMove = Zelbar::Match::Common::TokenMove;

namespace {
// An unset variable and an empty one both fall back to the temp folder. The folder is created here
// because saving an image does not create missing directories.
QString ArtifactPath(const QString& name) {
    auto folder = qEnvironmentVariable("ZELBAR_ARTIFACTS_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// Samples every fifth pixel in both directions, so a 540 by 1170 image costs 108 * 234 = 25272
// lookups rather than 631800. A null image has no rows and gives 0.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); x += 5) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

// The string has to name the same board as the Type handed to Stage: "5x6" goes with Type5x6,
// "6x7" with Type6x7.
MatchEntity NewMatch(const std::string& boardType) {
    Zelbar::Match::NewMatchOptions options;
    options.boardType = boardType;
    return Zelbar::Match::MatchFactory::NewMatch(options);
}

// y is the level, not a row: (2, 0, 3) and (2, 1, 3) make a stack of two on one square. The player
// id stays at its default, so the piece belongs to neither side.
TokenPtr Obstacle(const std::string& id, int x, int y, int z) {
    auto obstacle = std::make_shared<TokenEntity>();
    obstacle->id = id;
    obstacle->height = 1;
    obstacle->jumpPower = 0;
    obstacle->positionX = x;
    obstacle->positionY = y;
    obstacle->positionZ = z;
    return obstacle;
}

// The match screen's 3D view in a phone-shaped window, with a board filled from a record.
class Stage {
public:
    explicit Stage(int boardType) {
        _view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // Must come before setSource, since initial properties are applied while the root object
        // is being created.
        _view.setInitialProperties({{QStringLiteral("boardType"), boardType}});
        _view.setResizeMode(QQuickView::SizeRootObjectToView);
        _view.resize(540, 1170);
        _view.setSource(QUrl(QStringLiteral("qrc:/Zelbar/qml/Match/Board/MatchStage.qml")));
        // On a load error the root stays null, which Ready() turns into a test failure; the other
        // methods may be used only after Ready() has returned true.
        if (_view.status() != QQuickView::Ready) {
            qWarning() << _view.errors();
            return;
        }
        _view.show();
        _root = _view.rootObject();
        _rotator = _root->findChild<Zelbar::Match::Common::Camera::MatchCameraRotator*>();
        // Naming the view as context runs the handler on the view's own thread, even when the
        // signal comes from a render thread, and ends the connection with the view.
        QObject::connect(&_view, &QQuickWindow::frameSwapped, &_view, [this] {
            // The first frame has no predecessor, so it counts as 0 seconds and only starts the
            // timer. Later frames turn milliseconds into seconds: 16 ms gives 0.016.
            const double dt =
                _frame.isValid() ? static_cast<double>(_frame.restart()) / 1000.0 : 0.0;
            if (!_frame.isValid()) {
                _frame.start();
            }
            _rotator->Update(dt);
            if (_rotator->WantsFrameUpdates()) {
                _view.update();  // as the scene manager does while a drag or spin goes on
            }
        });
        _rotator->Start();
    }

    // The order matters: the null check guards the lambda, and the window has to be exposed before
    // frames can be expected. The board then gets up to ten seconds to report itself ready.
    bool Ready() {
        return _root != nullptr && QTest::qWaitForWindowExposed(&_view) &&
               QTest::qWaitFor([this] { return _root->property("boardReady").toBool(); }, 10000);
    }

    BoardObject* Board() const { return _root->property("board").value<BoardObject*>(); }

    // Fills the board in the screen's order: squares, obstacles, tokens, goals.
    void Load(const MatchEntity& match) {
        auto* board = Board();
        board->InitializeSquares();
        board->InitializeObstacles(match.obstacles);
        board->InitializeTokens(match.tokens, match.GetFirstPlayer().playerId);
        board->SetGoals(QString::fromStdString(match.GetFirstPlayer().playerId),
                        QString::fromStdString(match.GetSecondPlayer().playerId));
        // Gives the new objects time to be drawn before a test picks or photographs them.
        Settle();
    }

    // Where a point of the board shows in the window.
    QPoint ScreenPoint(const QVector3D& world) const {
        auto* view3d = _root->property("view").value<QObject*>();
        QVector3D screen;
        // The result's z is a depth and is dropped. The mapping uses the camera as it stands now,
        // so a point must be asked for again after the camera has moved.
        QMetaObject::invokeMethod(view3d, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, screen),
                                  Q_ARG(QVector3D, world));
        return {qRound(screen.x()), qRound(screen.y())};
    }
    QPoint TopOf(const TokenObject* token) const {
        // The second level adds 2.0 units: 1.9 for a single die, 3.9 for a tall one.
        const float height = token->Entity()->height == 2 ? 3.9f : 1.9f;
        return ScreenPoint(token->Position() + QVector3D(0.0f, height, 0.0f));
    }
    // A covered die shows only its sides: touch the face turned to the first player.
    QPoint VisiblePartOf(const TokenObject* token) const {
        const auto& tokens = Board()->TokenObjects();
        const bool covered = std::any_of(tokens.begin(), tokens.end(), [&](const auto& entry) {
            // The token itself is left out; one other token above it is enough to make it covered.
            return entry.second != token && entry.second->Entity()->IsUpperOf(*token->Entity());
        });
        if (!covered) {
            return TopOf(token);
        }
        // Aims at the side instead of the top: for a token at the origin, (0, 0.95, 0.95) in place
        // of (0, 1.9, 0).
        return ScreenPoint(token->Position() + QVector3D(0.0f, 0.95f, 0.95f));
    }

    // Clicks the window and answers what the touch hit.
    std::optional<BoardHit> Touch(const QPoint& point) {
        // The spy has to exist before the click, because the signal may be emitted while the click
        // is still being handled.
        QSignalSpy touched(_root, SIGNAL(touched(QObject*)));
        QTest::mouseClick(&_view, Qt::LeftButton, {}, point);
        // Waits only if nothing has arrived yet. A touch that hits nothing is known only by
        // silence, so each expected miss costs the full two seconds.
        if (touched.isEmpty() && !touched.wait(2000)) {
            return std::nullopt;
        }
        return BoardHit::FromPickedModel(touched.first().first().value<QObject*>());
    }

    // qWait keeps the event loop running, which a plain sleep would not, so rendering and timers
    // go on meanwhile.
    void Settle(int ms = 150) {
        _view.update();
        QTest::qWait(ms);
    }

    bool Shot(const QString& name) {
        const auto image = _view.grabWindow();
        // Saved before it is judged, so a picture that fails the check can still be looked at.
        image.save(ArtifactPath(name));
        // More than 200 sampled colours rules out a blank or nearly flat frame; it does not prove
        // that the right things are in it.
        return !image.isNull() && DistinctColours(image) > 200;
    }

    // Animates a legal move the way the controller does: the style's sequence is built on the
    // record as it was, then the record moves, then the queue plays it.
    QAbstractAnimation* Play(MatchEntity& match, const std::string& tokenId, bool isGoal, int x = 0,
                             int z = 0) {
        auto* board = Board();
        auto* token = board->FindTokenObject(tokenId);
        const auto move = MatchRules::FindLegalMove(match, tokenId, isGoal, x, z);
        // For an illegal move nothing has been touched yet: the record stays as it was, nothing is
        // queued, and the caller's QVERIFY fails on the null.
        if (!move) {
            return nullptr;
        }
        auto style = TokenMove::TokenMoveFactory::MakeMoveClass(token->Entity()->moveType);
        QAbstractAnimation* sequence = nullptr;
        if (isGoal) {
            sequence = style->MoveTokenToGoal(
                token, board->FindGoalObject(token->Entity()->playerId), board->Teleport);
        } else {
            // The start square is read from the token's entity, which shares its record with the
            // match. After ApplyMove it would already be the destination.
            sequence = style->MoveTokenToSquare(
                token, board->FindSquareObject(x, z),
                board->FindSquareObject(token->Entity()->positionX, token->Entity()->positionZ),
                match.TokensMap(), board->Teleport);
        }
        MatchRules::ApplyMove(match, *move);
        // Set before queueing, so a callback that comes early cannot be overwritten and leave
        // WaitForMove() waiting.
        _moving = true;
        // The callback writes to this Stage, so a test should wait for the move before the Stage
        // goes out of scope.
        Zelbar::Common::AnimationQueue::Instance().Enqueue(sequence, [this] { _moving = false; });
        return sequence;
    }
    // Returns at once if no move is running, and false if one takes longer than five seconds.
    bool WaitForMove() {
        return QTest::qWaitFor([this] { return !_moving; }, 5000);
    }

    QQuickView& View() { return _view; }
    QQuickItem* Root() const { return _root; }

private:
    QQuickView _view;
    // Owned by the view; null until the QML has loaded.
    QQuickItem* _root = nullptr;
    Zelbar::Match::Common::Camera::MatchCameraRotator* _rotator = nullptr;
    QElapsedTimer _frame;
    bool _moving = false;
};

// Depth first, first match wins, the item itself included. It walks visual children, which can
// differ from the QObject children that findChild follows.
QQuickItem* FindItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (auto* child : item->childItems()) {
        if (auto* found = FindItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Takes x and z from the square and y from the record's level. After Play() the record already
// holds the destination, so this is where the die should come to rest.
QVector3D RestingAt(BoardObject* board, const TokenEntity& record) {
    const auto* square = board->FindSquareObject(record.positionX, record.positionZ);
    return {square->Position().x(), BoardObject::LevelHeight(static_cast<float>(record.positionY)),
            square->Position().z()};
}
}  // namespace

// Qt Test runs each private slot as a test. A failing check returns only from the function it
// stands in, which is why Stage's helpers report through return values and the checks stay in the
// slots. The animation queue is shared between tests, so each Play() is followed by WaitForMove().
class BoardSceneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTokenIsTouchedWhereItShows() {
        Stage stage(static_cast<int>(BoardObject::Type::Type5x6));
        QVERIFY(stage.Ready());
        auto match = NewMatch("5x6");
        // The first two share square (2, 3), so the lower one can be touched only on its side.
        match.obstacles = {Obstacle("obstacle-0", 2, 0, 3), Obstacle("obstacle-1", 2, 1, 3),
                           Obstacle("obstacle-2", 0, 0, 2)};
        stage.Load(match);
        QVERIFY(stage.Shot(QStringLiteral("board-5x6.png")));
        for (const auto& [id, token] : stage.Board()->TokenObjects()) {
            const auto hit = stage.Touch(stage.VisiblePartOf(token));
            QVERIFY2(hit.has_value(), id.c_str());
            QCOMPARE(hit->Tag, MatchTag::Token);
            QCOMPARE(hit->Object, token);
        }
        // Hidden square and goal markers are not hit: an empty cell answers nothing.
        const auto empty = stage.Board()->FindSquareObject(3, 2)->Position();
        QVERIFY(!stage.Touch(stage.ScreenPoint(empty)).has_value());
    }

    void aSelectionShowsItsSquaresAndAMovePlaysInEachStyle() {
        Stage stage(static_cast<int>(BoardObject::Type::Type5x6));
        QVERIFY(stage.Ready());
        auto match = NewMatch("5x6");
        // Only black changes style, so one match plays both kinds of move.
        for (auto& [id, token] : match.tokens) {
            if (token->playerId == "black") {
                token->moveType = "Teleport";
            }
        }
        match.obstacles = {Obstacle("obstacle-0", 1, 0, 1), Obstacle("obstacle-1", 1, 1, 1)};
        stage.Load(match);
        auto* board = stage.Board();

        auto* selected = board->FindTokenObject("white-2");
        selected->Select();
        board->HighlightAdjacentPositions(selected, match.FindAdjacentTokens(*selected->Entity()));
        stage.Settle();
        QVERIFY(stage.Shot(QStringLiteral("board-selection.png")));
        int squaresTouched = 0;
        for (auto* square : board->SquareObjects()) {
            if (!square->IsHighlighted()) {
                continue;
            }
            const auto hit = stage.Touch(stage.ScreenPoint(square->Position()));
            QVERIFY(hit.has_value());
            QCOMPARE(hit->Tag, MatchTag::Square);
            QCOMPARE(hit->Object, square);
            ++squaresTouched;
        }
        // Without the count, the loop would also pass if no square were highlighted at all.
        QCOMPARE(squaresTouched,
                 2);  // (2, 1) and (3, 1); (1, 1) holds the obstacles, a token destination
        QVERIFY(board->FindTokenObject("obstacle-1")->IsHighlighted());
        board->DeselectAll();

        // Normal: a hop forward onto the empty square ahead.
        QVERIFY(stage.Play(match, "white-2", false, 2, 1));
        // Meant to catch the hop in mid-air. If it has already landed, WaitForMove() simply
        // returns at once.
        QTest::qWait(280);
        QVERIFY(stage.Shot(QStringLiteral("move-in-flight-normal.png")));
        QVERIFY(stage.WaitForMove());
        QCOMPARE(selected->Position(), RestingAt(board, *selected->Entity()));
        // Checks that the board's token sees the change made to the match record.
        QCOMPARE(selected->Entity()->positionZ, 1);
        const auto hit = stage.Touch(stage.TopOf(selected));
        QVERIFY(hit && hit->Object == selected);

        // Teleport: black's die vanishes in sparks and lands a row on.
        auto* teleporting = board->FindTokenObject("black-2");
        QVERIFY(stage.Play(match, "black-2", false, 2, 4));
        QTest::qWait(560);
        QVERIFY(stage.Shot(QStringLiteral("move-in-flight-teleport.png")));
        QVERIFY(stage.WaitForMove());
        // After vanishing on the way, the die must be back in full: in place, opaque and shown.
        QCOMPARE(teleporting->Position(), RestingAt(board, *teleporting->Entity()));
        QCOMPARE(teleporting->Opacity(), 1.0f);
        QVERIFY(teleporting->IsShown());
        stage.Settle();
        QVERIFY(stage.Shot(QStringLiteral("board-after-moves.png")));
        const auto moved = stage.Touch(stage.TopOf(teleporting));
        QVERIFY(moved && moved->Object == teleporting);
    }

    void aTokenOnItsGoalRowReachesTheGoal() {
        Stage stage(static_cast<int>(BoardObject::Type::Type5x6));
        QVERIFY(stage.Ready());
        auto match = NewMatch("5x6");
        auto token = match.tokens.At("white-1");
        // Rows count from 0, so 5 is the last of six and white's goal row. The record is edited
        // before Load(), which places the dice from it.
        token->positionZ = 5;
        token->positionX = 0;  // black-4 stands at (0, 5) already: on top of it
        token->positionY = 1;
        stage.Load(match);
        auto* board = stage.Board();
        auto* object = board->FindTokenObject("white-1");
        object->Select();
        board->HighlightAdjacentPositions(object, match.FindAdjacentTokens(*token));
        stage.Settle();
        QVERIFY(board->WhiteGoalObject->IsHighlighted());
        QVERIFY(!board->BlackGoalObject->IsHighlighted());
        QVERIFY(stage.Shot(QStringLiteral("board-goal-highlight.png")));
        const auto goalPoint = board->WhiteGoalObject->Position() + QVector3D(3.0f, 2.6f, 0.0f);
        const auto hit = stage.Touch(stage.ScreenPoint(goalPoint));
        QVERIFY(hit.has_value());
        QCOMPARE(hit->Tag, MatchTag::Goal);
        QCOMPARE(hit->Object, board->WhiteGoalObject);
        board->DeselectAll();
        // A goal move has no target square, so x and z keep their defaults.
        QVERIFY(stage.Play(match, "white-1", true));
        QVERIFY(stage.WaitForMove());
        // The expected point is computed from the x where the die ended, so this checks how it
        // sits on the goal, not which x it took.
        QCOMPARE(object->Position(),
                 board->WhiteGoalObject->GetSurfacePosition(object->Position().x()));
        QVERIFY(match.winner.has_value());
    }

    void theLargeBoardShowsEveryKindOfToken() {
        Stage stage(static_cast<int>(BoardObject::Type::Type6x7));
        QVERIFY(stage.Ready());
        auto match = NewMatch("6x7");
        match.tokens.At("white-1")->height = 2;
        match.tokens.At("white-2")->jumpPower = 4;
        match.tokens.At("white-3")->jumpPower = 2;
        match.tokens.At("black-1")->height = 2;
        match.tokens.At("black-2")->jumpPower = 4;
        match.tokens.At("black-3")->jumpPower = 2;
        match.obstacles = {Obstacle("obstacle-0", 2, 0, 3), Obstacle("obstacle-1", 2, 1, 3),
                           Obstacle("obstacle-2", 4, 0, 3)};
        stage.Load(match);
        auto* board = stage.Board();
        QCOMPARE(board->numberOfToken, 6);
        // Seven rows counted from 0 end at 6, and 6 * 7 gives the 42 squares below.
        QCOMPARE(board->whiteGoalEdgePointZ, 6);
        QCOMPARE(board->SquareObjects().size(), std::size_t{42});
        QVERIFY(stage.Shot(QStringLiteral("board-6x7.png")));
        // Each die's top face shows how high it climbs: 4, 3 or 2 pips; a tall one's faces show
        // its height too.
        for (const auto& [id, token] : board->TokenObjects()) {
            const auto faces = token->View()->findChildren<DiceGeometry*>();
            // An empty list would let the loop below pass without checking a face.
            QVERIFY2(!faces.isEmpty(), id.c_str());
            for (const auto* face : faces) {
                // A jump power of 0, as Obstacle() sets, is expected to show one pip: max(1, 0) =
                // 1.
                QCOMPARE(face->TopPips(), std::max(1, token->Entity()->jumpPower));
                QCOMPARE(face->StackHeight(), token->Entity()->height);
            }
        }
        for (const auto& [id, token] : board->TokenObjects()) {
            const auto hit = stage.Touch(stage.VisiblePartOf(token));
            QVERIFY2(hit && hit->Object == token, id.c_str());
        }
        // A tall die steps forward.
        QVERIFY(stage.Play(match, "white-1", false, 1, 1));
        QVERIFY(stage.WaitForMove());
        QCOMPARE(board->FindTokenObject("white-1")->Position(),
                 RestingAt(board, *match.tokens.At("white-1")));
    }

    void theAngleButtonsMoveTheCamera() {
        Stage stage(static_cast<int>(BoardObject::Type::Type5x6));
        QVERIFY(stage.Ready());
        auto match = NewMatch("5x6");
        stage.Load(match);
        auto* toggle = FindItem(stage.Root(), QStringLiteral("angleToggle0"));
        QVERIFY(toggle);
        // Clicks the button's centre, mapped from its own coordinates to the window's.
        QTest::mouseClick(
            &stage.View(), Qt::LeftButton, {},
            toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
        auto* camera = stage.Root()->findChild<QObject*>(QStringLiteral("mainCamera"));
        QVERIFY(camera);
        const auto top = Zelbar::Match::Common::Camera::MatchCameraRotator::AnglePreset(0);
        // Polls, because the camera may need several frames to arrive; the tolerance absorbs float
        // rounding.
        QTRY_VERIFY((camera->property("position").value<QVector3D>() - top.position).length() <
                    0.01f);
        stage.Settle(200);
        QVERIFY(stage.Shot(QStringLiteral("board-top-view.png")));
        // Picking follows the camera.
        auto* token = stage.Board()->FindTokenObject("black-3");
        const auto hit = stage.Touch(stage.TopOf(token));
        QVERIFY(hit && hit->Object == token);
        auto* left = FindItem(stage.Root(), QStringLiteral("rotateLeftButton"));
        QTest::mouseClick(
            &stage.View(), Qt::LeftButton, {},
            left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint());
        auto* rig = stage.Root()->property("rig").value<QObject*>();
        QTRY_VERIFY(qAbs(rig->property("eulerRotation").value<QVector3D>().y() - 135.0f) < 0.01f);
    }

    // A drag turns the rig against the drag and is not a touch.
    void draggingTurnsTheBoardWithoutTouchingIt() {
        Stage stage(static_cast<int>(BoardObject::Type::Type5x6));
        QVERIFY(stage.Ready());
        auto match = NewMatch("5x6");
        stage.Load(match);
        auto* rig = stage.Root()->property("rig").value<QObject*>();
        QSignalSpy touched(stage.Root(), SIGNAL(touched(QObject*)));
        const QPoint from(200, 600);
        QTest::mousePress(&stage.View(), Qt::LeftButton, {}, from);
        // Five steps of 20 pixels move the pointer from x = 200 to 300. The waits let events and
        // frames through between them, as in a real drag.
        for (int step = 1; step <= 5; ++step) {
            QTest::mouseMove(&stage.View(), from + QPoint(step * 20, 0));
            QTest::qWait(20);
        }
        // Checked while the button is still down, so the turn has to come from the drag itself.
        QTRY_VERIFY(rig->property("eulerRotation").value<QVector3D>().y() < 85.0f);
        QTest::mouseRelease(&stage.View(), Qt::LeftButton, {}, from + QPoint(100, 0));
        stage.Settle();
        QVERIFY(stage.Shot(QStringLiteral("board-dragged.png")));
        // Read after the release has settled; a second wait then shows whether the board is still
        // turning.
        const float yaw = rig->property("eulerRotation").value<QVector3D>().y();
        stage.Settle();
        QCOMPARE(rig->property("eulerRotation").value<QVector3D>().y(), yaw);  // stops on release
        // Counted last, so a touch signalled late, after the release, would be caught too.
        QCOMPARE(touched.count(), 0);
    }
};

// The test class is declared in a source file, so its generated moc code has to be included below
// for the program to link.
QTEST_MAIN(BoardSceneTest)
#include "BoardScene_test.moc"
