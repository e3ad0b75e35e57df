/*
 * Tests the solo match view model without any screen: how it lays out a match, when the computer
 * answers, and how a match ends and is saved. Helpers edit the live token records to reach a
 * position quickly, then report a move the way the board would, with the token before and after
 * it. Signal spies catch what the view model emits. Each test gets fresh preferences and a fresh
 * model, so the number of saves waiting there shows whether a finished match was stored. Some
 * tests also load the computer's networks through their host and pass them to the match.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Common/UserPreferences.h"
#include "Match/MatchRules.h"
#include "Match/Solo/PolicyAgentHost.h"
#include "Match/Solo/SoloMatchModel.h"
#include "Match/Solo/SoloMatchViewModel.h"

using namespace Zelbar::Match;
using namespace Zelbar::Match::Solo;

// Both howAMatchEnds functions use this type under the alias Setup; it must be registered to be
// stored in a data column.
Q_DECLARE_METATYPE(std::function<void(SoloMatchViewModel&)>)

namespace {
// Some checks on the saved JSON spell this id out, so changing it here means changing them too.
const QString Me = QStringLiteral("player-1");

// An empty isFirst leaves the choice of who begins to the view model.
SoloMatchRuleEntity Rule(std::optional<bool> isFirst, const QString& difficulty = "Easy",
                         const QString& boardType = "5x6") {
    SoloMatchRuleEntity rule;
    rule.BoardType = boardType;
    rule.IsFirst = isFirst;
    rule.TimeLimit = 60;
    rule.Difficulty = difficulty;
    return rule;
}

// Returns the live record and not a copy: writing through it changes the match itself. The owner
// id is passed in because the computer's id is the name of its difficulty.
TokenPtr Token(SoloMatchViewModel& vm, const std::string& owner, int n) {
    return vm.Match().tokens.At(owner + "-" + std::to_string(n));
}

// The local player's move of token n to the square or goal, as the board controller reports it.
void PlayMove(SoloMatchViewModel& vm, int n, std::optional<std::pair<int, int>> square,
              float timeLeft = 30.0F) {
    // An absent square means the goal. The move is first checked and tried on a clone, and the
    // view model then receives the two token states and whether the opponent can still move.
    auto token = Token(vm, vm.MyId(), n);
    // A copy, because token points into the match, and the state before the move must not change
    // with it.
    const TokenEntity from = *token;
    MoveEntity move{token->id, !square.has_value(), square ? square->first : 0, 0,
                    square ? square->second : 0};
    // The rules return the complete move, and that one is played, since the level given above is
    // just a placeholder of 0.
    const auto legal = MatchRules::FindLegalMove(vm.Match(), move.tokenId, move.isGoal,
                                                 move.positionX, move.positionZ);
    QVERIFY2(legal.has_value(), "the test moves only legally");
    // The live match is left as it was; UpdateToken is what brings the move into it.
    MatchEntity after = vm.Match().Clone();
    MatchRules::MoveTokenOnBoard(after, *legal);
    TokenEntity to = *after.tokens.At(token->id);
    // A goal ends the match, so the opponent's replies are not looked at. Otherwise they are
    // judged on the position after the move.
    const bool opponentCanMove =
        legal->isGoal || MatchRules::CanMoveOpponent(after, vm.MyId(), vm.CpuId());
    vm.UpdateToken(from, to, opponentCanMove, timeLeft);
}

// Puts my token 0 on the row from which it enters its goal (moving a computer die aside).
void StandNextToGoal(SoloMatchViewModel& vm) {
    const int goalRow = vm.Match().GoalRowOf(vm.MyId());
    // The computer's last token is taken two rows back from the goal row, so that it does not
    // share a square with my token 0.
    auto cpu = Token(vm, vm.CpuId(), vm.Match().Width() - 1);
    cpu->positionZ = goalRow - 2;
    auto token = Token(vm, vm.MyId(), 0);
    token->positionZ = goalRow;
}

// Every computer token but one beneath a token of mine, the last one next to my token 4.
void LeaveOneComputerTokenUncovered(SoloMatchViewModel& vm) {
    auto& match = vm.Match();
    for (int n = 0; n < match.Width(); ++n) {
        auto cpu = Token(vm, vm.CpuId(), n);
        auto mine = Token(vm, vm.MyId(), n);
        cpu->positionX = n;
        cpu->positionZ = 3;
        cpu->positionY = 0;
        // With a width of 5, n = 0 to 3 put my tokens on level 1 over the computer's in row 3. For
        // n = 4 my token stands at 4,2, one step from the uncovered token at 4,3.
        if (n < match.Width() - 1) {
            mine->positionX = n;
            mine->positionZ = 3;
            mine->positionY = 1;
        } else {
            mine->positionX = n;
            mine->positionZ = 2;
        }
    }
}
}  // namespace

class SoloMatchViewModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<Zelbar::Common::UserPreferences> _preferences;
    // Built on a reference to the preferences, so it has to be destroyed before them, as cleanup
    // does.
    std::unique_ptr<SoloMatchModel> _model;

    // The seed is set before the match is made, because a missing first mover is drawn while
    // making it. No agent is passed, so this suits opponents that play without a network.
    std::unique_ptr<SoloMatchViewModel> MakeViewModel(const SoloMatchRuleEntity& rule,
                                                      std::uint64_t seed = 7) {
        auto vm = std::make_unique<SoloMatchViewModel>(Me, QStringLiteral("Mia"), 1500,
                                                       QStringLiteral("Normal"), _model.get());
        vm->Seed(seed);
        vm->MakeMatch(rule, nullptr);
        return vm;
    }

private Q_SLOTS:
    void init() {
        _preferences = std::make_unique<Zelbar::Common::UserPreferences>(
            _dir.filePath(QStringLiteral("preferences.ini")));
        // The file stays in the same directory for the whole run, so saves left by an earlier test
        // are removed here. PendingCount then starts from 0.
        _preferences->SetPendingSoloMatches({});
        // No backend in these tests: a save is kept for later, which is what they look at.
        _model = std::make_unique<SoloMatchModel>(*_preferences);
    }

    void cleanup() {
        _model.reset();
        _preferences.reset();
    }

    void makeMatchLaysOutTheChosenRules_data() {
        QTest::addColumn<bool>("iAmFirst");
        QTest::addColumn<QString>("boardType");
        QTest::newRow("first on 5x6") << true << "5x6";
        QTest::newRow("second on 5x6") << false << "5x6";
        QTest::newRow("first on 6x7") << true << "6x7";
    }
    void makeMatchLaysOutTheChosenRules() {
        QFETCH(bool, iAmFirst);
        QFETCH(QString, boardType);
        // Laying out a match needs no model, as nothing is saved here.
        SoloMatchViewModel vm(Me, QStringLiteral("Mia"), 1500, QStringLiteral("Teleport"), nullptr);
        // The signal is emitted during MakeMatch, so the spy has to be attached first.
        QSignalSpy initialized(&vm, &SoloMatchViewModel::MatchForInitialize);
        vm.MakeMatch(Rule(iAmFirst, QStringLiteral("Easy"), boardType), nullptr);
        QCOMPARE(initialized.size(), 1);
        const auto& match = vm.Match();
        QCOMPARE(match.id.size(), 32U);
        QCOMPARE(match.type, std::string("practice"));
        QCOMPARE(match.season, 4);
        QCOMPARE(match.boardType, boardType.toStdString());
        QCOMPARE(match.turnPlayerId, iAmFirst ? Me.toStdString() : std::string("Easy"));
        QCOMPARE(vm.GetIsMyTurn(), iAmFirst);
        QCOMPARE(vm.GetOpponentId(), std::string("Easy"));

        const auto& mine = match.players.At(Me.toStdString());
        const auto& cpu = match.players.At("Easy");
        QCOMPARE(match.players.begin()->first, Me.toStdString());  // the local player first
        QCOMPARE(mine.isFirst, iAmFirst);
        QCOMPARE(cpu.isFirst, !iAmFirst);
        QCOMPARE(mine.timeLeft, 60.0F);
        // The chosen limit of 60 applies to the local player, while the computer gets a fixed 999.
        QCOMPARE(cpu.timeLeft, 999.0F);
        QCOMPARE(cpu.name, std::string("Easy Zelbar Bot"));
        QCOMPARE(mine.ratingCurrent, 1500);
        QVERIFY(mine.isShinyName && !cpu.isShinyName);
        QCOMPARE(mine.tokenMoveType, std::optional<std::string>("Teleport"));
        QVERIFY(!cpu.tokenMoveType.has_value());

        // My token n, then the computer's token n; the computer's dice teleport.
        const int width = match.Width();
        QCOMPARE(static_cast<int>(match.tokens.size()), 2 * width);
        // The iterator moves twice per round, once in the body and once in the loop header. For n
        // = 0 it reads entries 0 and 1, for n = 1 entries 2 and 3, so a width of 5 covers all ten
        // tokens.
        auto it = match.tokens.begin();
        for (int n = 0; n < width; ++n, ++it) {
            QCOMPARE(it->second->playerId, Me.toStdString());
            ++it;
            QCOMPARE(it->second->playerId, std::string("Easy"));
            QCOMPARE(it->second->moveType, std::optional<std::string>("Teleport"));
        }
        const auto cpu0 = match.tokens.At("Easy-0");
        QCOMPARE(cpu0->positionX, iAmFirst ? width - 1 : 0);
        QCOMPARE(cpu0->positionZ, iAmFirst ? match.Depth() - 1 : 0);
    }

    void anAbsentFirstMoverIsDrawn() {
        int computerFirst = 0;
        for (std::uint64_t seed = 1; seed <= 64; ++seed) {
            auto vm = MakeViewModel(Rule(std::nullopt), seed);
            if (vm->Match().turnPlayerId == "Easy") {
                ++computerFirst;
                // The player whose turn it is and the isFirst flag must agree on the drawn side.
                QVERIFY(vm->Match().players.At("Easy").isFirst);
            }
        }
        // From 9 to 55 of the 64 draws may go to the computer. The band is wide enough for an
        // uneven draw, yet a choice that is always the same side, 0 or 64, fails.
        QVERIFY(computerFirst > 8 && computerFirst < 56);
    }

    void unknownOpponentIsRefused() {
        SoloMatchViewModel vm(Me, QStringLiteral("Mia"), 0, QStringLiteral("Normal"), nullptr);
        // An unknown name throws and does not fall back to some other opponent.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 vm.MakeMatch(Rule(true, QStringLiteral("Impossible")), nullptr));
        // Hard searches with the policy: without it there is no Hard.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 vm.MakeMatch(Rule(true, QStringLiteral("Hard")), nullptr));
    }

    void theComputerAnswersOnlyAfterItsPace_data() {
        QTest::addColumn<QString>("difficulty");
        QTest::newRow("Easy") << "Easy";
        QTest::newRow("MonteCarlo") << "MonteCarlo";
        QTest::newRow("Normal") << "Normal";
        QTest::newRow("Hard") << "Hard";
    }
    void theComputerAnswersOnlyAfterItsPace() {
        QFETCH(QString, difficulty);
        // Normal plays through the policy bundled with the client, stepped like the screen does;
        // Hard searches with it and the bundled value network on its worker.
        std::unique_ptr<PolicyAgentHost> agent;
        // Easy and MonteCarlo play without a host. It is declared before the view model so that it
        // is destroyed after it, since the view model is given the host's pointers.
        if (difficulty == u"Normal" || difficulty == u"Hard") {
            agent = std::make_unique<PolicyAgentHost>();
        }
        if (difficulty == u"Hard") {
            agent->LoadValueNetwork();
            QVERIFY(agent->ValueNetwork() != nullptr);
        }
        auto vm = std::make_unique<SoloMatchViewModel>(Me, QStringLiteral("Mia"), 1500,
                                                       QStringLiteral("Normal"), _model.get());
        vm->Seed(7);
        vm->MakeMatch(Rule(true, difficulty), agent ? agent->Agent() : nullptr,
                      agent ? agent->ValueNetwork() : nullptr);
        // The spies are attached before the first move, so that the turn passing to the computer
        // is counted as well.
        QSignalSpy moved(vm.get(), &SoloMatchViewModel::PreviousMovedToken);
        QSignalSpy turns(vm.get(), &SoloMatchViewModel::IsMyTurn);
        QSignalSpy opponentTime(vm.get(), &SoloMatchViewModel::OpponentTimeLeft);
        PlayMove(*vm, 2, std::pair{2, 1});
        QCOMPARE(turns.size(), 1);
        QCOMPARE(turns.first().first().toBool(), false);
        vm->MakeDecision();
        if (agent) {
            // Nothing steps the host on its own in this test, and Normal does not decide until it
            // is stepped.
            agent->Step();
        }
        // Delivers events that are already waiting, so a move applied too early would show up in
        // the check that follows.
        QCoreApplication::processEvents();
        // Decided (Easy and Normal at once), but not applied before the pacing timer has fired.
        QVERIFY(moved.isEmpty());
        QVERIFY(vm->IsComputerThinking());
        // The long limit leaves room for the search of the slower opponents. The wait ends as soon
        // as the move is reported.
        QVERIFY(moved.wait(60000));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().value<TokenEntity>().playerId, difficulty.toStdString());
        // The first turn signal said false after my move; the last one must give the turn back.
        QCOMPARE(turns.last().first().toBool(), true);
        QCOMPARE(opponentTime.size(), 1);
        QCOMPARE(opponentTime.first().first().toFloat(), 999.0F);
        QCOMPARE(vm->Match().turnCount, 2);
        QCOMPARE(static_cast<int>(vm->Match().records.size()), 2);
        QVERIFY(vm->GetIsMyTurn());
    }

    void theOpponentsNetworksAreLoadedOrHardBecomesNormal_data() {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QString>("valueFile");  // "" the bundled one, else written here
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("plays");
        QTest::addColumn<bool>("hasValueNetwork");
        QTest::newRow("Hard") << "Hard"
                              << "" << QByteArray() << "Hard" << true;
        // The file exists but holds just a few bytes, so loading it has to fail and the opponent
        // drops to Normal.
        QTest::newRow("Hard, damaged value network")
            << "Hard"
            << "damaged.zmlp" << QByteArray("ZLBRMLP1\x01\x00") << "Normal" << false;
        // Empty bytes mean that no file is written, so the path leads nowhere.
        QTest::newRow("Hard, missing value network")
            << "Hard"
            << "missing.zmlp" << QByteArray() << "Normal" << false;
        QTest::newRow("Normal") << "Normal"
                                << "" << QByteArray() << "Normal" << false;
        QTest::newRow("Easy") << "Easy"
                              << "" << QByteArray() << "Easy" << false;
    }
    void theOpponentsNetworksAreLoadedOrHardBecomesNormal() {
        QFETCH(QString, difficulty);
        QFETCH(QString, valueFile);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, plays);
        QFETCH(bool, hasValueNetwork);
        QTemporaryDir dir;
        QString path = PolicyAgentHost::BundledValueModel;
        if (!valueFile.isEmpty()) {
            path = dir.filePath(valueFile);
            if (!bytes.isEmpty()) {
                // The file is closed and flushed when this block ends, before the host reads it
                // below.
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            }
        }
        // The difficulty is passed as a variable that the call may rewrite: with an unusable value
        // network "Hard" comes back as "Normal". Easy needs no policy and gets a null host.
        const auto host = PolicyAgentHost::ForOpponent(difficulty, path);
        QCOMPARE(difficulty, plays);
        QCOMPARE(host != nullptr, plays != u"Easy");
        // A host without a value network is a normal case, so both the host and the network are
        // checked.
        QCOMPARE(host && host->ValueNetwork() != nullptr, hasValueNetwork);
        // The opponent it becomes starts a match.
        SoloMatchViewModel vm(Me, QStringLiteral("Mia"), 0, QStringLiteral("Normal"), nullptr);
        // Uses the difficulty as it stands after the fallback. Asking for Hard without its
        // networks would throw.
        vm.MakeMatch(Rule(true, difficulty), host ? host->Agent() : nullptr,
                     host ? host->ValueNetwork() : nullptr);
        QCOMPARE(vm.CpuId(), plays.toStdString());
    }

    // Normal decides only when its runtime is stepped; never stepped, it never answers.
    void anOpponentThatNeverAnswersIsPlayedByTheEasyRules() {
        PolicyAgentHost agent;
        SoloMatchViewModel vm(Me, QStringLiteral("Mia"), 1500, QStringLiteral("Normal"),
                              _model.get());
        // The limit is shortened so that the fallback comes within the wait below. The agent is
        // deliberately not stepped.
        vm.SetDecisionTimeout(1500);
        vm.MakeMatch(Rule(true, QStringLiteral("Normal")), agent.Agent());
        QSignalSpy moved(&vm, &SoloMatchViewModel::PreviousMovedToken);
        PlayMove(vm, 2, std::pair{2, 1});
        vm.MakeDecision();
        QVERIFY(moved.wait(10000));
        QCOMPARE(vm.Match().turnCount, 2);
        QVERIFY(vm.GetIsMyTurn());
    }

    void clearingDropsAPendingComputerMove() {
        auto vm = MakeViewModel(Rule(true));
        QSignalSpy moved(vm.get(), &SoloMatchViewModel::PreviousMovedToken);
        PlayMove(*vm, 1, std::pair{1, 1});
        vm->MakeDecision();
        vm->ClearSubscriptions();
        // The wait is expected to run its full length. A move that was already scheduled would
        // arrive in this time and raise the turn count to 2.
        QVERIFY(!moved.wait(1500));
        QCOMPARE(vm->Match().turnCount, 1);
    }

    void howAMatchEnds_data() {
        using Setup = std::function<void(SoloMatchViewModel&)>;
        QTest::addColumn<Setup>("play");
        QTest::addColumn<bool>("isWin");
        QTest::addColumn<bool>("isRepetition");
        QTest::addColumn<QString>("reasonId");
        QTest::addColumn<bool>("isPerfectGame");
        QTest::addColumn<bool>("saved");

        QTest::newRow("goal") << Setup([](SoloMatchViewModel& vm) {
            StandNextToGoal(vm);
            // No square is given, so the move goes into the goal.
            PlayMove(vm, 0, std::nullopt, 3.0F);
        }) << true << false << QString()
                              << false << true;
        QTest::newRow("perfect game") << Setup([](SoloMatchViewModel& vm) {
            LeaveOneComputerTokenUncovered(vm);
            // Token 4 steps from 4,2 onto the last uncovered token at 4,3. The view model reports
            // this end by its flag and leaves the reason empty.
            PlayMove(vm, 4, std::pair{4, 3});
        }) << true << false << QString()
                                      << true << true;
        QTest::newRow("repetition") << Setup([](SoloMatchViewModel& vm) {
            // The position after this move has already been seen three times.
            MatchEntity after = vm.Match().Clone();
            auto token = after.tokens.At(vm.MyId() + "-1");
            token->positionZ = 1;
            const auto hash = after.GetPositionsHash();
            for (int i = 0; i < 3; ++i) {
                // The token entries may be null here, since these records are there for their
                // hash.
                vm.Match().records.push_back(MatchRecordEntity{i + 1, nullptr, nullptr, 0, hash});
            }
            PlayMove(vm, 1, std::pair{1, 1});
        }) << false << true << "Match/ResultReasonRepetition"
                                    << false << true;
        // A match that ends by the clock or by retiring is not put among the pending saves, unlike
        // the three ends on the board.
        QTest::newRow("time up") << Setup([](SoloMatchViewModel& vm) { vm.UpdateForTimeUp(); })
                                 << false << false << "Match/ResultReasonTimeUp" << false << false;
        QTest::newRow("retired") << Setup([](SoloMatchViewModel& vm) { vm.Retire(); }) << false
                                 << false << "Match/ResultReasonYouRetired" << false << false;
    }
    void howAMatchEnds() {
        using Setup = std::function<void(SoloMatchViewModel&)>;
        QFETCH(Setup, play);
        QFETCH(bool, isWin);
        QFETCH(bool, isRepetition);
        QFETCH(QString, reasonId);
        QFETCH(bool, isPerfectGame);
        QFETCH(bool, saved);
        auto vm = MakeViewModel(Rule(true));
        QSignalSpy results(vm.get(), &SoloMatchViewModel::MatchResult);
        QSignalSpy moved(vm.get(), &SoloMatchViewModel::PreviousMovedToken);
        play(*vm);
        // The result is expected as soon as play returns, without waiting for events.
        QCOMPARE(results.size(), 1);
        const auto result = results.first().first().value<MatchResultViewEntity>();
        QCOMPARE(result.IsWin, isWin);
        QCOMPARE(result.IsRepetition, isRepetition);
        QCOMPARE(result.IsPerfectGame, isPerfectGame);
        if (reasonId.isEmpty()) {
            QVERIFY(!result.Reason.has_value());
        } else {
            QCOMPARE(result.Reason, std::optional(qtTrId(reasonId.toUtf8().constData())));
        }
        // With no backend to take it, a saved match stays in the pending list, so the count is 1
        // for a save and 0 otherwise.
        QCOMPARE(_model->PendingCount(), saved ? 1 : 0);
        if (saved) {
            const auto json = _preferences->GetPendingSoloMatches().first();
            // A repetition has no winner and is written as null; in the other saved rows the local
            // player wins.
            QVERIFY(json.contains(isRepetition ? "\"winner\":null" : "\"winner\":\"player-1\""));
            QVERIFY(
                json.contains(isRepetition ? "\"isRepetition\":true" : "\"isRepetition\":false"));
            QVERIFY(json.contains("\"TokensMap\""));
            // It holds a winner (or a draw) and an end: it is ended.
            QVERIFY(json.contains("\"isEnded\":true"));
        }
        if (reasonId == u"Match/ResultReasonTimeUp") {
            QCOMPARE(vm->Match().players.At(Me.toStdString()).timeLeft, 0.0F);
        }
        // The computer does not move once the match has ended.
        vm->MakeDecision();
        QVERIFY(!vm->IsComputerThinking());
        // The wait counts new signals only, so moves reported before the end would not disturb
        // this check.
        QVERIFY(!moved.wait(1200));
    }
};

// Signals and timers need just a core application, so these tests run without a display.
QTEST_GUILESS_MAIN(SoloMatchViewModelTest)
#include "SoloMatchViewModel_test.moc"
