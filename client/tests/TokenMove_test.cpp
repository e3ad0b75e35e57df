/*
 * Checks how tokens travel across the board by building move animations, playing them and
 * comparing the recorded motion with expected heights, places and visibility. A fixture edits a
 * match record and loads it into a board without a scene. A move style then turns token, origin
 * and destination into a sequence, and a recorder subscribes to the token's signals before handing
 * that sequence to the shared animation queue. The assertions read the token's final state and the
 * recorded samples. The order matters: place tokens, load the board, look up the token, build the
 * move, then record it.
 */
#include <QPauseAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "Common/AnimationQueue.h"
#include "Match/Board/BoardObject.h"
#include "Match/Common/TokenMove/Normal.h"
#include "Match/Common/TokenMove/Teleport.h"
#include "Match/Common/TokenMove/TokenMoveFactory.h"
#include "Match/MatchEntity.h"
#include "Match/MatchFactory.h"

using Zelbar::Match::MatchEntity;
using Zelbar::Match::TokenPtr;
using Zelbar::Match::Board::BoardObject;
using Zelbar::Match::Board::GoalObject;
using Zelbar::Match::Board::SquareObject;
using Zelbar::Match::Board::TokenObject;
namespace TokenMove = Zelbar::Match::Common::TokenMove;

namespace {
// Distance between neighbouring square centres on x and z, so column 2 lies at x = 4.4 and row 1
// at z = -2.2.
constexpr float Spacing = 2.2f;

// A scene-less board: squares at their layout places, tokens from a record.
struct MoveFixture {
    MatchEntity match;
    BoardObject board;
    // Owns the squares, while the board gets raw pointers to them. Holding them by unique_ptr
    // keeps those addresses valid when the vector grows.
    std::vector<std::unique_ptr<SquareObject>> squares;
    GoalObject whiteGoal, blackGoal;

    MoveFixture() {
        Zelbar::Match::NewMatchOptions options;
        match = Zelbar::Match::MatchFactory::NewMatch(options);
        std::vector<SquareObject*> list;
        // Fills five columns by six rows, row by row, with rows running towards negative z. Index
        // 7 is column 2, row 1, at (4.4, 0, -2.2).
        for (int i = 0; i < 30; ++i) {
            auto square = std::make_unique<SquareObject>();
            square->SetPosition(
                {static_cast<float>(i % 5) * Spacing, 0.0f, -static_cast<float>(i / 5) * Spacing});
            list.push_back(square.get());
            squares.push_back(std::move(square));
        }
        // The goals sit one spacing beyond the outer rows: white past row 5 at z = -13.2, black
        // before row 0 at z = 2.2.
        whiteGoal.SetPosition({0.0f, 0.0f, -6.0f * Spacing});
        blackGoal.SetPosition({0.0f, 0.0f, 1.0f * Spacing});
        board.WhiteGoalObject = &whiteGoal;
        board.BlackGoalObject = &blackGoal;
        board.SetSquareObjects(list);
        board.InitializeSquares();
    }

    // Writes only to the match record, so it has to run before Load() hands that record to the
    // board. Here y is the level in the stack and z the row; nothing checks that the cell is free.
    void Place(const std::string& id, int x, int y, int z) {
        auto token = match.tokens.At(id);
        token->positionX = x;
        token->positionY = y;
        token->positionZ = z;
    }
    void Load() {
        board.InitializeTokens(match.tokens, "white");
        board.SetGoals("white", "black");
    }
    // Expected resting point of a token: x and z come from the square, while the height comes from
    // the level alone and ignores the square's own y.
    static QVector3D At(const SquareObject* square, int level) {
        return {square->Position().x(), BoardObject::LevelHeight(static_cast<float>(level)),
                square->Position().z()};
    }
};

// Every place a token passes through while a sequence plays to its end.
struct Trajectory {
    // These lists hold only values announced by change signals. The state a token had before
    // recording is not in them.
    std::vector<QVector3D> points;
    std::vector<bool> shown;
    std::vector<float> opacity;

    // Subscribes before enqueuing so that the first change is caught, then runs the event loop
    // until the queue reports completion or five seconds pass. The sequence is the connection
    // context, so the subscriptions end with it; until then the lambdas write into this object,
    // which must stay alive.
    void Record(TokenObject* token, QAbstractAnimation* sequence) {
        QObject::connect(token, &TokenObject::PositionChanged, sequence,
                         [this, token] { points.push_back(token->Position()); });
        QObject::connect(token, &TokenObject::ShownChanged, sequence,
                         [this, token] { shown.push_back(token->IsShown()); });
        QObject::connect(token, &TokenObject::OpacityChanged, sequence,
                         [this, token] { opacity.push_back(token->Opacity()); });
        QSignalSpy finished(sequence, &QAbstractAnimation::finished);
        bool done = false;
        Zelbar::Common::AnimationQueue::Instance().Enqueue(sequence, [&] { done = true; });
        QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
    }
    float MaxY() const {
        // Without samples the result is -1, which fails the lower bounds the tests put on the
        // peak.
        float top = -1.0f;
        for (const auto& p : points) {
            top = std::max(top, p.y());
        }
        return top;
    }
    // Heights passed while standing above a cell's centre, in order.
    std::vector<float> HeightsAbove(const QVector3D& cell) const {
        std::vector<float> heights;
        for (const auto& p : points) {
            // qFuzzyCompare is relative and nearly useless around zero, yet column 0 and row 0
            // have coordinate 0. Adding 100 to both sides gives a tolerance of about 0.001 for
            // board coordinates.
            if (qFuzzyCompare(p.x() + 100.0f, cell.x() + 100.0f) &&
                qFuzzyCompare(p.z() + 100.0f, cell.z() + 100.0f)) {
                heights.push_back(p.y());
            }
        }
        return heights;
    }
};

// A particle effect stand-in that remembers where and how it was played.
class FakeEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVector3D position MEMBER position)
    Q_PROPERTY(QVector3D eulerRotation MEMBER eulerRotation)

public:
    // Exposed as properties, with play() as a slot, so that code knowing only a QObject can drive
    // the effect by name.
    QVector3D position, eulerRotation;
    struct Burst {
        QVector3D at;
        float turn;
        bool tokenShown;
    };
    std::vector<Burst> bursts;
    TokenObject* watched = nullptr;

public Q_SLOTS:
    // Copies the current values, so position and rotation must be set before the call to show up
    // in the burst. Without a watched token, tokenShown is false.
    void play() { bursts.push_back({position, eulerRotation.x(), watched && watched->IsShown()}); }
};
}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. The animation queue is a singleton, so it is shared between these tests.
class TokenMoveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void factoryMakesTheNamedStyle() {
        // The cast gives null for a different style, so it checks the concrete type. The temporary
        // returned by the factory lives until the end of the expression, which is long enough for
        // the raw pointer.
        QVERIFY(dynamic_cast<TokenMove::Normal*>(
            TokenMove::TokenMoveFactory::MakeMoveClass(std::nullopt).get()));
        QVERIFY(dynamic_cast<TokenMove::Normal*>(
            TokenMove::TokenMoveFactory::MakeMoveClass("Normal").get()));
        QVERIFY(dynamic_cast<TokenMove::Teleport*>(
            TokenMove::TokenMoveFactory::MakeMoveClass("Teleport").get()));
        // A record from a newer client still animates.
        QVERIFY(dynamic_cast<TokenMove::Normal*>(
            TokenMove::TokenMoveFactory::MakeMoveClass("Warp").get()));
        QCOMPARE(TokenMove::GetDescription(TokenMove::TokenMoveType::Teleport),
                 QStringLiteral("Teleport"));
    }

    // Each case sets up stacks (column, row, level of each token placed) and moves white-2.
    void normalMoveLiftsJumpsAndDrops_data() {
        // Triples are in column, level, row order: {2, 1, 1} is column 2, level 1, row 1.
        QTest::addColumn<QList<QList<int>>>("stacks");  // {x, y, z} of white-0, then white-1
        QTest::addColumn<QList<int>>("from");           // x, y, z of white-2
        QTest::addColumn<QList<int>>("to");             // x, z of the destination
        QTest::addColumn<int>("liftTo");                // -1: no lift
        // Level where the arc ends, which is not always where the token rests. Stepping off the
        // tall stack lands at level 2 above the empty square, then drops to 0.
        QTest::addColumn<int>("landLevel");
        QTest::addColumn<int>("dropTo");  // -1: no drop
        // Straight from level 0 onto a stack topped at level 2.
        QTest::newRow("climb a stack") << QList<QList<int>>{{2, 0, 1}, {2, 1, 1}}
                                       << QList<int>{2, 0, 0} << QList<int>{2, 1} << 2 << 2 << -1;
        // From level 2 onto an empty square: a level jump, then a drop to 0.
        QTest::newRow("step off a tall stack")
            << QList<QList<int>>{{2, 0, 0}, {2, 1, 0}} << QList<int>{2, 2, 0} << QList<int>{2, 1}
            << -1 << 2 << 0;
        // From level 1 onto an empty square: straight down the arc, no drop.
        QTest::newRow("one level down") << QList<QList<int>>{{2, 0, 0}} << QList<int>{2, 1, 0}
                                        << QList<int>{2, 1} << -1 << 0 << -1;
        // Diagonal past a corner stack topped at level 2.
        QTest::newRow("diagonal past a corner")
            << QList<QList<int>>{{1, 1, 0}, {1, 0, 0}} << QList<int>{2, 0, 0} << QList<int>{1, 1}
            << 2 << 2 << 0;
    }
    void normalMoveLiftsJumpsAndDrops() {
        QFETCH(QList<QList<int>>, stacks);
        QFETCH(QList<int>, from);
        QFETCH(QList<int>, to);
        QFETCH(int, liftTo);
        QFETCH(int, landLevel);
        QFETCH(int, dropTo);
        MoveFixture fixture;
        // Entries become white-0, white-1 and so on. A case can stack two tokens at most, because
        // a third would be white-2, which is placed again below as the moving token.
        for (int i = 0; i < stacks.size(); ++i) {
            const auto& s = stacks[i];
            fixture.Place("white-" + std::to_string(i), s[0], s[1], s[2]);
        }
        fixture.Place("white-2", from[0], from[1], from[2]);
        fixture.Load();
        auto* token = fixture.board.FindTokenObject("white-2");
        // Joined on purpose, so that the later IsJoined() check proves the move released the
        // token.
        token->AddJointWith(&fixture.board);
        auto* origin = fixture.board.FindSquareObject(from[0], from[2]);
        auto* destination = fixture.board.FindSquareObject(to[0], to[1]);
        TokenMove::Normal style;
        auto* sequence =
            style.MoveTokenToSquare(token, destination, origin, fixture.match.TokensMap(), nullptr);
        QCOMPARE(sequence->state(), QAbstractAnimation::Stopped);  // built, not started
        // Building the sequence must leave the token where it stood; only playing it may move it.
        QCOMPARE(token->Position(), MoveFixture::At(origin, from[1]));
        Trajectory path;
        path.Record(token, sequence);

        QVERIFY(!token->IsJoined());
        const int restLevel = dropTo >= 0 ? dropTo : landLevel;
        QCOMPARE(token->Position(), MoveFixture::At(destination, restLevel));
        // The jump leaves the origin's centre sideways, so the last height seen there is the one
        // the arc started from.
        const auto atOrigin = path.HeightsAbove(origin->Position());
        if (liftTo >= 0) {
            QVERIFY(!atOrigin.empty());
            QCOMPARE(atOrigin.back(), BoardObject::LevelHeight(static_cast<float>(liftTo)));
        } else {
            QVERIFY(atOrigin.size() <= 1);  // leaves at once
        }
        // The arc rises JumpPower above the straight line between its ends.
        const float start =
            BoardObject::LevelHeight(static_cast<float>(liftTo >= 0 ? liftTo : from[1]));
        const float land = BoardObject::LevelHeight(static_cast<float>(landLevel));
        // The straight line never rises above its higher end, so that end plus JumpPower caps the
        // peak, with 0.01 for rounding. The lower bound is looser because positions arrive in
        // animation steps that can miss the top, and uneven ends lower the peak relative to the
        // higher one.
        QVERIFY(path.MaxY() > std::max(start, land) + 1.5f);
        QVERIFY(path.MaxY() <= std::max(start, land) + TokenMove::Normal::JumpPower + 0.01f);
        const auto atDestination = path.HeightsAbove(destination->Position());
        if (dropTo >= 0) {
            QVERIFY(atDestination.size() >= 2);
            QCOMPARE(atDestination.front(), land);
            // Sorted when read backwards means the heights never rise during the drop; equal
            // neighbours are allowed.
            QVERIFY(std::is_sorted(atDestination.rbegin(), atDestination.rend()));
        } else {
            // Without a drop, the end of the arc is the only position reported above the
            // destination's centre.
            QCOMPARE(atDestination.size(), std::size_t{1});
        }
    }

    void normalMoveIntoAGoalHopsToItsSurface() {
        MoveFixture fixture;
        // Row 5 is the last row, right in front of the white goal. The expected surface point is
        // requested for x = 2 * 2.2 = 4.4, the token's own column.
        fixture.Place("white-2", 2, 0, 5);
        fixture.Load();
        auto* token = fixture.board.FindTokenObject("white-2");
        TokenMove::Normal style;
        Trajectory path;
        path.Record(token, style.MoveTokenToGoal(token, &fixture.whiteGoal, nullptr));
        QCOMPARE(token->Position(), fixture.whiteGoal.GetSurfacePosition(2 * Spacing));
        QVERIFY(path.MaxY() > 2.5f);
    }

    void teleportVanishesAndReappearsWithTwoBursts() {
        MoveFixture fixture;
        fixture.Place("white-0", 1, 0, 1);
        fixture.Place("white-2", 2, 0, 0);
        fixture.Load();
        auto* token = fixture.board.FindTokenObject("white-2");
        auto* destination = fixture.board.FindSquareObject(1, 1);  // onto white-0: d = 1
        FakeEffect effect;
        // Set before playing so that each burst also notes whether the token was visible at that
        // moment.
        effect.watched = token;
        int sounds = 0;
        TokenMove::Teleport style([&] { ++sounds; });
        auto* sequence =
            style.MoveTokenToSquare(token, destination, fixture.board.FindSquareObject(2, 0),
                                    fixture.match.TokensMap(), &effect);
        Trajectory path;
        path.Record(token, sequence);

        // One sound and one burst belong to each end of the teleport: the first burst at the
        // origin's level 0, the second at height 8 over the destination, when the token is already
        // visible again.
        QCOMPARE(sounds, 2);
        QCOMPARE(effect.bursts.size(), std::size_t{2});
        QCOMPARE(effect.bursts[0].turn, -90.0f);
        QCOMPARE(effect.bursts[0].at, MoveFixture::At(fixture.board.FindSquareObject(2, 0), 0));
        QCOMPARE(effect.bursts[1].turn, -270.0f);
        QCOMPARE(effect.bursts[1].at,
                 QVector3D(destination->Position().x(), 4.0f * 2.0f, destination->Position().z()));
        QVERIFY(effect.bursts[1].tokenShown);
        // Exactly one hide followed by one show; a repeated signal would fail this too.
        QCOMPARE(path.shown, (std::vector<bool>{false, true}));
        // The search compares exactly, so the fade has to reach 0 itself and not merely come
        // close.
        QVERIFY(std::find(path.opacity.begin(), path.opacity.end(), 0.0f) != path.opacity.end());
        QCOMPARE(token->Opacity(), 1.0f);
        QCOMPARE(token->Position(), MoveFixture::At(destination, 1));
        // Hidden, it waits above the destination at level d + 1.
        QVERIFY(std::find(path.points.begin(), path.points.end(),
                          QVector3D(destination->Position().x(), 4.0f,
                                    destination->Position().z())) != path.points.end());
    }

    // Leaving the screen mid-move tears the board down; the queue must go on without it.
    void aMoveWhoseTokenGoesAwayEndsAndTheQueueGoesOn() {
        MoveFixture fixture;
        fixture.Load();
        auto* token = fixture.board.FindTokenObject("white-2");
        TokenMove::Normal style;
        auto* first = style.MoveTokenToSquare(token, fixture.board.FindSquareObject(2, 1),
                                              fixture.board.FindSquareObject(2, 0),
                                              fixture.match.TokensMap(), nullptr);
        bool firstDone = false;
        bool nextDone = false;
        auto& queue = Zelbar::Common::AnimationQueue::Instance();
        queue.Enqueue(first, [&] { firstDone = true; });
        // A short pause queued behind the move; its completion shows that the queue advanced past
        // the abandoned one.
        queue.Enqueue(new QPauseAnimation(10), [&] { nextDone = true; });
        // Lets the move get under way but not finish. A move shorter than this wait would complete
        // and set firstDone.
        QTest::qWait(100);
        fixture.board.DestroyTokens();
        QTRY_VERIFY(nextDone);
        // Checked only after nextDone, when the queue has already left the first entry behind.
        QVERIFY(!firstDone);  // abandoned, not completed: no completion step on a gone token
    }

    void teleportIntoAGoalSettlesOnItsSurface() {
        MoveFixture fixture;
        fixture.Place("white-2", 2, 0, 5);
        fixture.Load();
        auto* token = fixture.board.FindTokenObject("white-2");
        FakeEffect effect;
        TokenMove::Teleport style;
        Trajectory path;
        path.Record(token, style.MoveTokenToGoal(token, &fixture.whiteGoal, &effect));
        const auto surface = fixture.whiteGoal.GetSurfacePosition(2 * Spacing);
        QCOMPARE(token->Position(), surface);
        QCOMPARE(effect.bursts.size(), std::size_t{2});
        // The second burst appears at height 8 over the landing point, the same height as in the
        // teleport onto a square.
        QCOMPARE(effect.bursts[1].at, QVector3D(surface.x(), 8.0f, surface.z()));
        QVERIFY(token->IsShown());
    }
};

// Generates main() with an application object and runs the test class. The moc output is included
// below because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TokenMoveTest)
#include "TokenMove_test.moc"
