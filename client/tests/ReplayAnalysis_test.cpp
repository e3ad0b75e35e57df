#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Replay/ReplayAnalysisManager.h"
#include "Match/Replay/ReplayController.h"

using Zelbar::Match::MatchEntity;
using Zelbar::Match::MatchFactory;
using Zelbar::Match::MatchRules;
using Zelbar::Match::Position;
using Zelbar::Match::Replay::ReplayAnalysisManager;
using Zelbar::Match::Replay::ReplayController;
using Zelbar::Match::Solo::AIs::PositionJudgement;
using Zelbar::Match::Solo::AIs::ReplayAnalyzer;

// The replay screen's analysis off the screen: the positions it judges, the worker's results
// against the analyzer's own, the marked swings, and stopping.
class ReplayAnalysisTest : public QObject {
    Q_OBJECT

    static MatchEntity NewMatch() {
        Zelbar::Match::NewMatchOptions options;
        options.firstPlayerId = "me";
        options.secondPlayerId = "computer";
        return MatchFactory::NewMatch(options);
    }

    // The move of a scripted line at ply i: every stride-th legal one.
    static void PlayScripted(MatchEntity& match, int i, int stride) {
        const auto legal = MatchRules::LegalMoves(match);
        MatchRules::ApplyMove(match, legal[static_cast<std::size_t>(i * stride) % legal.size()]);
    }

    // A match of some moves, rewound to its start as the screen shows it.
    static MatchEntity RewoundMatch(int moves) {
        auto match = NewMatch();
        for (int i = 0; i < moves && !match.IsOver(); ++i) {
            PlayScripted(match, i, 5);
        }
        ReplayController::RewindTokens(match);
        return match;
    }

private Q_SLOTS:
    // One position per move and the start, each the board the moves lead to.
    void thePositionsFollowTheRecords() {
        auto match = NewMatch();
        std::vector<std::uint64_t> hashes{Position::BoardOf(match).Hash()};
        for (int i = 0; i < 12 && !match.IsOver(); ++i) {
            PlayScripted(match, i, 3);
            hashes.push_back(Position::BoardOf(match).Hash());
        }
        ReplayController::RewindTokens(match);
        const auto positions = ReplayAnalyzer::Positions(match);
        QCOMPARE(positions.size(), hashes.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            QCOMPARE(positions[i].Hash(), hashes[i]);
            QCOMPARE(positions[i].SideToMove(), static_cast<int>(i % 2));
        }
    }

    // The worker hands over, in order, what the analyzer says of each position.
    void theWorkerJudgesAsTheAnalyzerDoes() {
        const auto match = RewoundMatch(10);
        const auto positions = ReplayAnalyzer::Positions(match);
        const int side = ReplayAnalyzer::SideOf(match, "me");
        ReplayAnalysisManager manager;
        std::vector<PositionJudgement> got;
        connect(&manager, &ReplayAnalysisManager::Judged, this,
                [&](int step, const PositionJudgement& judgement) {
                    QCOMPARE(step, static_cast<int>(got.size()));
                    got.push_back(judgement);
                });
        QSignalSpy finished(&manager, &ReplayAnalysisManager::Finished);
        manager.Start(positions, side);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.front().front().toBool(), false);
        QVERIFY(!manager.IsRunning());
        auto analyzer = ReplayAnalysisManager::MakeAnalyzer();
        QCOMPARE(got.size(), positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto expected = analyzer.Judge(positions[i], side);
            QCOMPARE(got[i].Value, expected.Value);
            QVERIFY(got[i].Value >= -1.0F && got[i].Value <= 1.0F);
            QCOMPARE(got[i].Preferred.has_value(), expected.Preferred.has_value());
            if (expected.Preferred) {
                QCOMPARE(got[i].Preferred->Token, expected.Preferred->Token);
                QCOMPARE(got[i].Preferred->Column, expected.Preferred->Column);
                QCOMPARE(got[i].Preferred->Row, expected.Preferred->Row);
                QCOMPARE(got[i].Preferred->IsGoal, expected.Preferred->IsGoal);
            }
        }
    }

    // A decided board is worth its result, for either side.
    void aDecidedBoardIsWorthItsResult() {
        auto match = NewMatch();
        for (int i = 0; i < 400 && !match.IsOver(); ++i) {
            PlayScripted(match, i, 7);
        }
        const Position end = Position::BoardOf(match);
        if (!end.IsOver() || end.Winner() < 0) {
            QSKIP("the scripted match ended undecided");
        }
        auto analyzer = ReplayAnalysisManager::MakeAnalyzer();
        QCOMPARE(analyzer.Judge(end, end.Winner()).Value, 1.0F);
        QCOMPARE(analyzer.Judge(end, 1 - end.Winner()).Value, -1.0F);
        QVERIFY(!analyzer.Judge(end, 0).Preferred);
    }

    void theLargestSwingsAreMarked_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<std::vector<int>>("steps");
        QTest::newRow("none") << std::vector<double>{} << std::vector<int>{};
        QTest::newRow("calm") << std::vector<double>{0.1, 0.2, 0.1, 0.3} << std::vector<int>{};
        QTest::newRow("one") << std::vector<double>{0.0, 0.1, -0.5, -0.4} << std::vector<int>{2};
        QTest::newRow("three largest, in step order")
            << std::vector<double>{0.0, 0.9, 0.0, 0.3, -0.3, 0.5, 0.0} << std::vector<int>{1, 2, 5};
    }
    void theLargestSwingsAreMarked() {
        QFETCH(std::vector<double>, values);
        QFETCH(std::vector<int>, steps);
        QCOMPARE(ReplayController::LargestSwings(values), steps);
    }

    // Destroying the manager, as leaving the screen does, stops the worker: nothing more is
    // judged and no result arrives afterwards.
    void leavingStopsTheWork() {
        const auto match = RewoundMatch(10);
        std::vector<Position> positions;
        // Seconds of work at full speed, so that it is still running when the first value is
        // seen however slowly this thread is scheduled.
        for (int i = 0; i < 4000; ++i) {
            for (const auto& position : ReplayAnalyzer::Positions(match)) {
                positions.push_back(position);
            }
        }
        const auto total = static_cast<int>(positions.size());
        auto manager = std::make_unique<ReplayAnalysisManager>();
        int judged = 0;
        connect(manager.get(), &ReplayAnalysisManager::Judged, this,
                [&](int, const PositionJudgement&) { ++judged; });
        QSignalSpy finished(manager.get(), &ReplayAnalysisManager::Finished);
        manager->Start(std::move(positions), 0);
        QTRY_VERIFY_WITH_TIMEOUT(judged > 0, 30000);
        QVERIFY(manager->IsRunning());
        manager.reset();
        const int atLeaving = judged;
        QTest::qWait(100);
        QCOMPARE(judged, atLeaving);
        QVERIFY(judged < total);
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_GUILESS_MAIN(ReplayAnalysisTest)
#include "ReplayAnalysis_test.moc"
