// The replay screen's analysis of a 60-move match: the time from the start of the work to the
// last value on the GUI thread, networks read included, over several runs. The goal: every
// value within 3 s on one core. Run on one core:
//   taskset -c 0 build/client/tests/replay_analysis_bench [--runs 7]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchStatistics.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Replay/ReplayAnalysisManager.h"
#include "Match/Replay/ReplayController.h"

using namespace Zelbar::Match;

namespace {

constexpr int Moves = 60;

// A match of 60 moves that no side wins before the last: moves picked by a fixed rule, a try
// that ends early started again with another.
MatchEntity SixtyMoveMatch() {
    for (std::size_t pick = 1;; ++pick) {
        NewMatchOptions options;
        options.firstPlayerId = "me";
        options.secondPlayerId = "computer";
        auto match = MatchFactory::NewMatch(options);
        for (std::size_t i = 0; i < Moves && !match.IsOver(); ++i) {
            const auto legal = MatchRules::LegalMoves(match);
            if (legal.empty()) {
                break;
            }
            MatchRules::ApplyMove(match, legal[(i * pick + pick) % legal.size()]);
        }
        if (static_cast<int>(match.records.size()) == Moves) {
            Replay::ReplayController::RewindTokens(match);
            return match;
        }
    }
}

double AnalyseOnce(const MatchEntity& match) {
    Replay::ReplayAnalysisManager manager;
    QEventLoop loop;
    int values = 0;
    QObject::connect(&manager, &Replay::ReplayAnalysisManager::Judged, &loop,
                     [&](int, const Solo::AIs::PositionJudgement&) { ++values; });
    QObject::connect(&manager, &Replay::ReplayAnalysisManager::Finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    manager.Start(Solo::AIs::ReplayAnalyzer::Positions(match), 0);
    loop.exec();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (values != Moves + 1) {
        std::fprintf(stderr, "only %d of %d values arrived\n", values, Moves + 1);
    }
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs to measure."),
                      QStringLiteral("count"), QStringLiteral("7")});
    parser.process(app);
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const MatchEntity match = SixtyMoveMatch();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        times.push_back(AnalyseOnce(match));
    }
    const double median = Zelbar::Tests::Percentile(times, 0.5);
    const double worst = *std::max_element(times.begin(), times.end());
    std::printf(
        "replay analysis of %d moves (%d values), %d runs: median %.1f ms, max %.1f ms,"
        " goal 3000 ms: %s\n",
        Moves, Moves + 1, runs, median, worst, worst <= 3000.0 ? "met" : "MISSED");
    return 0;
}
