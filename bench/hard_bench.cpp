// The Hard opponent's thinking time per move on one core, over the positions of real games,
// and the speed of its search at a fixed iteration count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "Learning/AgentRuntime.h"
#include "Learning/MlpModelFile.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Position.h"
#include "Match/Solo/AIs/ForcedLine.h"
#include "Match/Solo/AIs/Hard.h"
#include "Match/Solo/AIs/PositionEvaluator.h"

namespace {

using Zelbar::Match::Position;
using namespace Zelbar::Match::Solo::AIs;

struct Models {
    Models()
        : runtime(std::make_shared<Zelbar::Learning::MlpPolicy>(
              Zelbar::Learning::MlpModelFile::LoadGamePolicy(ZELBAR_BENCH_POLICY))),
          agent(&runtime),
          value(std::make_shared<const Zelbar::Learning::MlpPolicy>(
              Zelbar::Learning::MlpModelFile::LoadValueNetwork(ZELBAR_BENCH_VALUE))) {}
    // Declared before agent because members are built in declaration order and agent takes this
    // one's address; it is also destroyed after agent.
    Zelbar::Learning::AgentRuntime runtime;
    Zelbar::Learning::ZelbarAgent agent;
    std::shared_ptr<const Zelbar::Learning::MlpPolicy> value;
};

Models& Shared() {
    // Built on the first call and kept, so the model files are loaded once for all benchmarks.
    static Models models;
    return models;
}

// Every position of a few games of the policy sampled against itself (two random opening
// plies each), with the side to move still able to play: what Hard meets in play.
const std::vector<Position>& GamePositions() {
    static const std::vector<Position> positions = [] {
        std::vector<Position> all;
        PositionEvaluator evaluator(
            *dynamic_cast<const Zelbar::Learning::MlpPolicy*>(Shared().runtime.GetPolicy().get()));
        // A fixed seed, so repeated runs of the same build measure the same positions.
        std::mt19937_64 random(3);
        for (int game = 0; game < 6; ++game) {
            Position position = Position::Opening(5, 6);
            // The ply limit ends a game that would otherwise run on; six games give at most 720
            // positions.
            for (int ply = 0; ply < 120 && !position.IsOver(); ++ply) {
                const auto moves = position.LegalMoves();
                if (moves.Empty()) {
                    break;
                }
                // Stored before the move is made, so a finished position never gets into the list.
                all.push_back(position);
                std::array<float, Zelbar::Match::MoveList::Capacity> weights{};
                if (ply < 2) {
                    // Equal weights for the first two plies make the games diverge; after that the
                    // policy's priors weight the choice.
                    weights.fill(1.0F);
                } else {
                    evaluator.Priors(position, moves, weights);
                }
                // Only the first moves.Size() weights belong to legal moves; the rest of the
                // fixed-size array is left out.
                std::discrete_distribution<int> pick(weights.begin(),
                                                     weights.begin() + moves.Size());
                // An immediate win is taken instead of sampled, and then no random number is
                // drawn.
                const auto win = ForcedLine::WinNow(position);
                position.Apply(win.IsValid() ? win : moves[pick(random)]);
            }
        }
        return all;
    }();
    return positions;
}

void Decide(benchmark::State& state, HardSettings settings) {
    // Fetched before the timed loop, since the first call loads the models and plays the games.
    const auto& positions = GamePositions();
    settings.Value = Shared().value;
    Hard white(5, 6, "white", "black", "white", &Shared().agent, settings);
    Hard black(5, 6, "black", "white", "white", &Shared().agent, settings);
    std::vector<double> milliseconds;
    std::size_t next = 0;
    long long iterations = 0;
    for (auto _ : state) {
        const Position& position = positions[next++ % positions.size()];
        // Each Hard is built for one colour, so the side to move, 0 being white, picks the
        // instance.
        Hard& side = position.SideToMove() == 0 ? white : black;
        // Each move is timed separately because the percentiles need single durations, which the
        // library's own mean does not give.
        const auto started = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(side.Decide(position));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
        iterations += side.LastIterations();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double q) {
        // The index is rounded down: with 120 samples, p50 reads index 59 (from 59.5) and p99
        // index 117 (from 117.81), while the maximum is index 119.
        return milliseconds[static_cast<std::size_t>(q *
                                                     static_cast<double>(milliseconds.size() - 1))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
    // Mean search iterations per move, which shows how much searching the measured times paid for.
    state.counters["iterations"] =
        static_cast<double>(iterations) / static_cast<double>(milliseconds.size());
}

// The shipped budget: goals median <= 200 ms, p99 <= 400 ms on one core.
void BM_HardMoveAtItsBudget(benchmark::State& state) {
    Decide(state, {});
}
// The fixed count gives the percentiles 120 samples; left to itself, the library could settle on
// far fewer for moves this slow.
BENCHMARK(BM_HardMoveAtItsBudget)->Unit(benchmark::kMillisecond)->Iterations(120);

// The search's speed: a fixed number of iterations, forced-line checks included.
void BM_HardMoveAtIterations(benchmark::State& state) {
    Decide(state, {.Iterations = static_cast<int>(state.range(0))});
}
// Each argument reaches the search as its iteration count, so the two rows show how time grows
// with ten times the work.
BENCHMARK(BM_HardMoveAtIterations)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
