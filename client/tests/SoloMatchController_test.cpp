/*
 * Drives the solo match controller through a running client: each test loads a real match scene
 * and sends touches in as the stage would. Touches are described as small values, turned into
 * stand-alone hit objects and passed to the controller, and the outcome is read back from the view
 * model, the board and the messages on the bus. The client is started once and shared by the
 * tests, while each data row loads a scene of its own. Results are gathered in one list, which is
 * emptied before each test and again once a match is ready for touches.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "App/ClientApplication.h"
#include "Common/MessageBus.h"
#include "Common/UI/AlertPanel.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/GoalObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/MatchResultMessage.h"
#include "Match/Solo/SoloMatchController.h"

// A statically linked QML plugin has to be imported by name, otherwise its types are not
// registered when the scenes are loaded.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using namespace Zelbar::Match;
using namespace Zelbar::Match::Solo;
using Zelbar::Match::Board::BoardObject;

namespace {
// One step of a touch sequence: what is touched, as the stage's pick reports it.
struct Touch {
    // The kind decides which numbers count: the token kinds read a, Square reads both a and b, and
    // Nothing and MyGoal read neither.
    enum Kind { Nothing, MyToken, OpponentToken, Square, MyGoal } kind;
    int a = 0;  // token index, or column
    int b = 0;  // row
};

// What must hold after the last touch. The defaults describe a match in which nothing has happened
// yet.
struct Expected {
    // The rows give only the part after the player id, for example "-2", because the test puts the
    // id in front when it compares.
    QString selected;    // id of the selected token, empty for none
    int turnCount = 0;   // moves recorded
    bool myTurn = true;  // whose turn it is afterwards
    // When this is set, the test also waits for the computer's reply. Rows in which nothing moves
    // leave it empty and skip that part.
    QString movedTo;     // "x,z" of the first touched token afterwards, when it moved
};

// Changes to the records before the touches (the board shares them).
using Setup = std::function<void(MatchEntity&, const std::string& me, const std::string& cpu)>;
}  // namespace

// Test data columns travel through QVariant, so these types must be known to the meta-type system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Touch>)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Setup)

class SoloMatchControllerTest : public QObject {
    Q_OBJECT

    QTemporaryDir _profile;
    // Owns the scenes, and with them the controllers the tests hold as plain pointers. Such a
    // pointer must not be kept past the next scene load.
    std::unique_ptr<Zelbar::App::ClientApplication> _client;
    QList<MatchResultMessage> _results;
    // The subscribed handler captures this and writes to _results, so it is disposed before the
    // client goes away.
    Zelbar::Common::Streams::Disposable _resultSubscription;

    // Loads a match and returns its controller once touches count, or nullptr when the scene does
    // not load, holds no controller or does not become ready within 20 seconds. It returns a
    // value, so it cannot use QVERIFY itself; callers check the pointer.
    SoloMatchController* StartMatch(SoloMatchRuleEntity rule) {
        if (!ReadyForSoloMatchController::LoadSoloMatchScene(*_client->Scenes(), 0, rule)) {
            return nullptr;
        }
        auto* controller = _client->Scenes()->CurrentRoot()->findChild<SoloMatchController*>(
            QStringLiteral("SoloMatchController"));
        if (controller == nullptr) {
            return nullptr;
        }
        // The match-found panel and the countdown pass before a touch counts.
        if (!QTest::qWaitFor([&] { return controller->AcceptsTouch(); }, 20000)) {
            return nullptr;
        }
        _results.clear();  // whatever the screens before said
        return controller;
    }

    // The local player moves first, so a test can touch a token at once without waiting for a
    // computer move.
    static SoloMatchRuleEntity Rule(int timeLimit = 60) {
        SoloMatchRuleEntity rule;
        rule.IsFirst = true;
        rule.TimeLimit = timeLimit;
        rule.Difficulty = QStringLiteral("Easy");
        return rule;
    }

    // What the stage would hand over for a pick on this board object.
    std::unique_ptr<QObject> HitOn(QObject* boardObject, const QString& tag) {
        // A bare QObject with two dynamic properties is enough, since the controller reads the
        // pick by property. The caller owns the hit, while the board object inside it is just
        // referred to.
        auto hit = std::make_unique<QObject>();
        hit->setProperty("matchTag", tag);
        hit->setProperty("boardObject", QVariant::fromValue(boardObject));
        return hit;
    }

    // Looks the touched object up on the current board and sends it through the controller's
    // normal touch entry. The board must already exist. The hit is destroyed on return, so it is
    // valid for the length of the Touch call.
    void Apply(SoloMatchController& controller, const Touch& touch) {
        auto* board = controller.BoardObject();
        const auto& me = controller.SoloViewModel()->MyId();
        const auto& cpu = controller.SoloViewModel()->CpuId();
        std::unique_ptr<QObject> hit;
        switch (touch.kind) {
            // The hit stays null, which is how a touch that meets no object reaches the
            // controller.
            case Touch::Nothing:
                break;
            case Touch::MyToken:
                // Token ids are the owner's id, a dash and the index, so token 2 of player "p" is
                // "p-2".
                hit = HitOn(board->FindTokenObject(me + "-" + std::to_string(touch.a)), "Token");
                break;
            case Touch::OpponentToken:
                hit = HitOn(board->FindTokenObject(cpu + "-" + std::to_string(touch.a)), "Token");
                break;
            case Touch::Square:
                hit = HitOn(board->FindSquareObject(touch.a, touch.b), "Square");
                break;
            case Touch::MyGoal:
                hit = HitOn(board->FindGoalObject(me), "Goal");
                break;
        }
        controller.Touch(hit.get());
    }

    // Asks whether a selection exists before fetching it, because the token found is dereferenced
    // at once.
    static QString SelectedId(const BoardObject& board) {
        return board.IsAlreadyExistSelectedToken()
                   ? QString::fromStdString(board.FindSelectedTokenObject()->Entity()->id)
                   : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        // No backend: solo play needs none, and the start screen is left at once.
        Zelbar::App::ClientOptions options{QUrl(QStringLiteral("ws://127.0.0.1:9/")),
                                           _profile.path()};
        _client = std::make_unique<Zelbar::App::ClientApplication>(options);
        QVERIFY(_client->Start());
        _resultSubscription = Zelbar::Common::MessageBus::Default().Subscribe<MatchResultMessage>(
            [this](const MatchResultMessage& message) { _results << message; });
    }

    void cleanupTestCase() {
        _resultSubscription.Dispose();
        _client.reset();
    }

    void init() { _results.clear(); }

    void touchSequences_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QList<Touch>>("touches");
        QTest::addColumn<Expected>("expected");
        // Declared as a Setup and not as a bare lambda, since a data row accepts only values of
        // exactly the column's type.
        const Setup none = [](MatchEntity&, const std::string&, const std::string&) {};
        const auto token = [](int n) { return Touch{Touch::MyToken, n, 0}; };

        QTest::newRow("select own")
            << none << QList<Touch>{token(2)} << Expected{"-2", 0, true, ""};
        QTest::newRow("reselect clears")
            << none << QList<Touch>{token(2), token(2)} << Expected{"", 0, true, ""};
        // Token 4 is not next to token 2, so it is no destination. The second touch drops the
        // selection and does not pass it on, and the next row shows that one more touch is needed.
        QTest::newRow("another own only clears")
            << none << QList<Touch>{token(2), token(4)} << Expected{"", 0, true, ""};
        QTest::newRow("a further touch selects")
            << none << QList<Touch>{token(2), token(4), token(4)} << Expected{"-4", 0, true, ""};
        // Token 3 stands beside token 2 on row 0. With token 2 selected, touching it means moving
        // onto it, so token 2 ends on "3,0" and the turn passes.
        QTest::newRow("own neighbour is a destination")
            << none << QList<Touch>{token(2), token(3)} << Expected{"", 1, false, "3,0"};
        QTest::newRow("opponent token selects nothing")
            << none << QList<Touch>{Touch{Touch::OpponentToken, 0, 0}} << Expected{"", 0, true, ""};
        QTest::newRow("nothing hit clears")
            << none << QList<Touch>{token(2), Touch{Touch::Nothing}} << Expected{"", 0, true, ""};
        // The square lies three rows ahead of token 2, which stands at 2,0.
        QTest::newRow("illegal square clears")
            << none << QList<Touch>{token(2), Touch{Touch::Square, 2, 3}}
            << Expected{"", 0, true, ""};
        QTest::newRow("goal out of reach clears")
            << none << QList<Touch>{token(2), Touch{Touch::MyGoal}} << Expected{"", 0, true, ""};
        // A diagonal step: token 2 goes from 2,0 to 3,1.
        QTest::newRow("highlighted square moves")
            << none << QList<Touch>{token(2), Touch{Touch::Square, 3, 1}}
            << Expected{"", 1, false, "3,1"};
        QTest::newRow("covered token keeps the selection")
            << Setup([](MatchEntity& match, const std::string& me, const std::string& cpu) {
                   // Puts the computer's token 0 on my token 1, one level up. Token 1 would
                   // otherwise be a neighbour to move onto; covered, it neither takes the move nor
                   // clears the selection of token 2.
                   auto top = match.tokens.At(cpu + "-0");
                   const auto& under = match.tokens.At(me + "-1");
                   top->positionX = under->positionX;
                   top->positionZ = under->positionZ;
                   top->positionY = 1;
               })
            << QList<Touch>{token(2), token(1)} << Expected{"-2", 0, true, ""};
    }
    void touchSequences() {
        QFETCH(Setup, setup);
        QFETCH(QList<Touch>, touches);
        QFETCH(Expected, expected);
        auto* controller = StartMatch(Rule());
        QVERIFY(controller != nullptr);
        auto* viewModel = controller->SoloViewModel();
        // The records are changed after the match is ready and before the first touch, so the
        // controller judges the touches by the changed positions.
        setup(viewModel->Match(), viewModel->MyId(), viewModel->CpuId());
        for (const auto& touch : touches) {
            Apply(*controller, touch);
        }
        const auto selected = SelectedId(*controller->BoardObject());
        QCOMPARE(selected, expected.selected.isEmpty()
                               ? QString()
                               : QString::fromStdString(viewModel->MyId()) + expected.selected);
        QCOMPARE(viewModel->Match().turnCount, expected.turnCount);
        QCOMPARE(viewModel->GetIsMyTurn(), expected.myTurn);
        // Traced for "highlighted square moves": the first touch has a = 2, so my token 2 is
        // fetched and must stand at "3,1".
        if (!expected.movedTo.isEmpty()) {
            const auto moved = viewModel->Match().tokens.At(viewModel->MyId() + "-" +
                                                            std::to_string(touches.first().a));
            QCOMPARE(QStringLiteral("%1,%2").arg(moved->positionX).arg(moved->positionZ),
                     expected.movedTo);
            // The computer answers, and the board follows its move.
            QTRY_VERIFY_WITH_TIMEOUT(viewModel->GetIsMyTurn(), 10000);
            // The turn comes back in the records before the token has necessarily finished moving
            // on the board, so the two are awaited separately.
            QTRY_VERIFY_WITH_TIMEOUT(!controller->IsTokenMoving(), 5000);
        }
        QVERIFY(_results.isEmpty());
    }

    void howTheControllerEndsAMatch_data() {
        using Play = std::function<void(SoloMatchController&)>;
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<Play>("play");
        QTest::addColumn<bool>("isWin");
        QTest::addColumn<bool>("isRepetition");
        QTest::addColumn<bool>("isPerfectGame");
        QTest::addColumn<QString>("reasonId");

        QTest::newRow("goal") << 60 << Play([this](SoloMatchController& c) {
            auto& match = c.SoloViewModel()->Match();
            const auto& me = c.SoloViewModel()->MyId();
            const auto& cpu = c.SoloViewModel()->CpuId();
            // Moves one computer token to row 3 and sets my token 0 on the goal row in its own
            // column, which leaves the goal one legal step away.
            match.tokens.At(cpu + "-4")->positionZ = 3;  // out of the way
            match.tokens.At(me + "-0")->positionZ = match.GoalRowOf(me);
            Apply(c, Touch{Touch::MyToken, 0, 0});
            Apply(c, Touch{Touch::MyGoal});
        }) << true << false << false
                              << QString();
        QTest::newRow("perfect game") << 60 << Play([this](SoloMatchController& c) {
            auto& match = c.SoloViewModel()->Match();
            const auto& me = c.SoloViewModel()->MyId();
            const auto& cpu = c.SoloViewModel()->CpuId();
            for (int n = 0; n < match.Width(); ++n) {
                auto mine = match.tokens.At(me + "-" + std::to_string(n));
                auto theirs = match.tokens.At(cpu + "-" + std::to_string(n));
                theirs->positionX = n;
                theirs->positionZ = 3;
                mine->positionX = n;
                // On a board five wide, my tokens 0 to 3 lie at level 1 on the computer's tokens
                // in row 3. Token 4 stays on the floor at 4,2, just before the last uncovered one
                // at 4,3.
                mine->positionZ = n + 1 < match.Width() ? 3 : 2;
                mine->positionY = n + 1 < match.Width() ? 1 : 0;
            }
            Apply(c, Touch{Touch::MyToken, match.Width() - 1, 0});
            // With my token selected, touching an opponent's token names its square as the
            // destination, and this move covers the last one.
            Apply(c, Touch{Touch::OpponentToken, match.Width() - 1, 0});
        }) << true << false << true << "Match/ResultReasonPerfectGame";
        QTest::newRow("repetition") << 60 << Play([this](SoloMatchController& c) {
            auto& match = c.SoloViewModel()->Match();
            // The hash is taken from a clone, so that token 1 of the live match keeps its place
            // and can still make the move that leads to this position.
            MatchEntity after = match.Clone();
            after.tokens.At(c.SoloViewModel()->MyId() + "-1")->positionZ = 1;
            const auto hash = after.GetPositionsHash();
            // Three earlier records with the same hash make the coming move, token 1 to 1,1, the
            // fourth time the position is reached.
            for (int i = 0; i < 3; ++i) {
                match.records.push_back(MatchRecordEntity{i + 1, nullptr, nullptr, 0, hash});
            }
            Apply(c, Touch{Touch::MyToken, 1, 0});
            Apply(c, Touch{Touch::Square, 1, 1});
        }) << false << true << false << "Match/ResultReasonRepetition";
        QTest::newRow("retire") << 60 << Play([](SoloMatchController& c) {
            c.ShowRetireAlertPanel();
            // The panel is looked up below the controller's parent, not below the controller
            // itself.
            auto* alert = c.parent()->findChild<Zelbar::Common::UI::AlertPanel*>();
            QVERIFY(alert != nullptr);
            alert->TapRight();
            // The clock must stop with the confirmation, or it could still run out and report a
            // second end.
            QVERIFY(!c.MyTimeLimitTimer()->IsCounting());
        }) << false << false << false
                                << "Match/ResultReasonYouRetired";
        // Nothing is played: the limit of 1 lets the local player's clock run out by itself.
        QTest::newRow("my time runs out") << 1 << Play([](SoloMatchController&) {}) << false
                                          << false << false << "Match/ResultReasonTimeUp";
    }
    void howTheControllerEndsAMatch() {
        using Play = std::function<void(SoloMatchController&)>;
        QFETCH(int, timeLimit);
        QFETCH(Play, play);
        QFETCH(bool, isWin);
        QFETCH(bool, isRepetition);
        QFETCH(bool, isPerfectGame);
        QFETCH(QString, reasonId);
        auto* controller = StartMatch(Rule(timeLimit));
        QVERIFY(controller != nullptr);
        play(*controller);
        QTRY_VERIFY_WITH_TIMEOUT(!_results.isEmpty(), 10000);
        const auto& first = _results.first();
        QCOMPARE(first.IsWin, isWin);
        QCOMPARE(first.IsRepetition, isRepetition);
        QCOMPARE(first.IsPerfectGame, isPerfectGame);
        if (reasonId.isEmpty()) {
            QVERIFY(!first.ResultReason.has_value());
        } else {
            // The expected text goes through the same translation lookup, so the check does not
            // depend on the language loaded.
            QCOMPARE(first.ResultReason, std::optional(qtTrId(reasonId.toUtf8().constData())));
        }
        // One result, one "MatchEnded": a time-up is not shown again when the view model reports
        // it.
        QTest::qWait(300);
        // The short wait above gives a second message time to arrive; without it, a late duplicate
        // would go unnoticed.
        QCOMPARE(_results.size(), 1);
        // Afterwards no touch moves anything.
        const int turns = controller->SoloViewModel()->Match().turnCount;
        Apply(*controller, Touch{Touch::MyToken, 2, 0});
        Apply(*controller, Touch{Touch::Square, 2, 1});
        QCOMPARE(controller->SoloViewModel()->Match().turnCount, turns);
    }

    void theOpponentsClockRunningOutDoesNothing() {
        auto* controller = StartMatch(Rule());
        QVERIFY(controller != nullptr);
        // Replaces the opponent's clock with a very short one and starts it by hand, although it
        // is the local player's turn.
        controller->BindOpponentTimeLimitTimer(0.2F);
        controller->OpponentTimeLimitTimer()->StartCountingDown();
        QTRY_VERIFY(controller->OpponentTimeLimitTimer()->IsCompleted());
        QTest::qWait(200);
        QVERIFY(_results.isEmpty());
        QVERIFY(controller->AcceptsTouch());
    }

    void aTouchDuringTheCountdownDoesNothing() {
        SoloMatchRuleEntity rule = Rule();
        // StartMatch cannot be used here, since it returns only when touches are already accepted.
        QVERIFY(ReadyForSoloMatchController::LoadSoloMatchScene(*_client->Scenes(), 0, rule));
        auto* controller = _client->Scenes()->CurrentRoot()->findChild<SoloMatchController*>(
            QStringLiteral("SoloMatchController"));
        QVERIFY(controller != nullptr);
        // The controller can be found before it has a board, and Apply needs one.
        QTRY_VERIFY_WITH_TIMEOUT(controller->BoardObject() != nullptr, 5000);
        // A failed QVERIFY leaves just this lambda, but it still marks the test as failed.
        const auto tryTouch = [&] {
            QVERIFY(!controller->AcceptsTouch());
            Apply(*controller, Touch{Touch::MyToken, 2, 0});
            QVERIFY(!controller->BoardObject()->IsAlreadyExistSelectedToken());
        };
        tryTouch();          // the players are shown
        // The pause must end before the countdown does. If it were too long, the AcceptsTouch
        // check in tryTouch would fail.
        QTest::qWait(3500);  // into the countdown
        tryTouch();
    }
};

// Supplies main with an application object, which scenes and timers need. The moc include follows
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(SoloMatchControllerTest)
#include "SoloMatchController_test.moc"
