// Decisions of the computer opponents on the opening and on two midgame positions.
#include <benchmark/benchmark.h>

#include <random>
#include <stop_token>

#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Solo/AIs/Easy.h"
#include "Match/Solo/AIs/MonteCarlo.h"

namespace {

using Zelbar::Match::MatchEntity;
using Zelbar::Match::MatchFactory;
using Zelbar::Match::MatchRules;
using Zelbar::Match::MoveEntity;
using Zelbar::Match::Solo::AIs::Easy;
using Zelbar::Match::Solo::AIs::MonteCarlo;

MatchEntity Opening() {
    return MatchFactory::NewMatch({"5x6", "white", "black"});
}

bool HasTokenInGoalRow(const MatchEntity& match, const std::string& playerId) {
    // Looks only at the moves LegalMoves offers for this position, so ask about the player whose
    // turn it is, as Midgame does.
    for (const auto& move : MatchRules::LegalMoves(match)) {
        if (move.isGoal && match.tokens.At(move.tokenId)->playerId == playerId) {
            return true;
        }
    }
    return false;
}

// Random play from the opening that never steps into a goal row, until black is to move with
// no goal entry at hand: a position the search has to think about.
MatchEntity Midgame(unsigned seed, int plies) {
    // The seed determines the game, so repeated runs with the same standard library measure the
    // same position.
    std::mt19937 random(seed);
    for (;;) {
        MatchEntity match = Opening();
        for (int ply = 0; ply < plies && !match.IsOver(); ++ply) {
            std::vector<MoveEntity> quiet;
            for (const auto& move : MatchRules::LegalMoves(match)) {
                // Leaves out goal moves and steps into the mover's goal row, which would soon
                // decide the game.
                if (!move.isGoal && move.positionZ != match.GoalRowOf(match.turnPlayerId)) {
                    quiet.push_back(move);
                }
            }
            // Must come before the draw below: with no moves, size() - 1 would wrap around to a
            // huge index.
            if (quiet.empty()) {
                break;
            }
            MatchRules::ApplyMove(
                match,
                quiet[std::uniform_int_distribution<std::size_t>(0, quiet.size() - 1)(random)]);
        }
        if (!match.IsOver() && match.turnPlayerId == "black" &&
            !HasTokenInGoalRow(match, "black")) {
            return match;
        }
        // A rejected game is replayed from the opening with another seed. Seed 1 continues with
        // 1001 and 2001, and seed 2 with 1002, so the two benchmark arguments do not run into each
        // other's seeds.
        seed += 1000;
        random.seed(seed);
    }
}

void RunMonteCarlo(benchmark::State& state, const MatchEntity& match, const std::string& aiId,
                   const std::string& playerId) {
    MonteCarlo ai(5, 6, aiId, playerId, "white", nullptr);
    // Seeded once before the loop and not per iteration, which makes a run repeatable as a whole.
    ai.Seed(42);
    // Built outside the timed loop, so that its cost is not counted as search time.
    const auto map = match.TokensMap();
    for (auto _ : state) {
        // A default stop token can never request a stop, so the search is not cut short through
        // it. DoNotOptimize keeps the unused result from being optimised away.
        benchmark::DoNotOptimize(ai.MonteCarloSearch(match.tokens, map, std::stop_token()));
    }
    // Nodes, tree size and playout moves are read after the loop and describe the last search, not
    // an average over all of them.
    state.counters["nodes"] = static_cast<double>(ai.LastNodeCount());
    state.counters["treeKiB"] = static_cast<double>(ai.LastTreeBytes()) / 1024.0;
    state.counters["movesPerPlayout"] =
        static_cast<double>(ai.LastPlayoutMoves()) / MonteCarlo::NumIterations;
    // Counts playouts rather than searches: 10 searches in 2 seconds give 5 times NumIterations
    // per second.
    state.counters["iterations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * MonteCarlo::NumIterations,
                           benchmark::Counter::kIsRate);
}

void BM_MonteCarloOpening(benchmark::State& state) {
    RunMonteCarlo(state, Opening(), "white", "black");
}
BENCHMARK(BM_MonteCarloOpening)->Unit(benchmark::kMillisecond);

void BM_MonteCarloMidgame(benchmark::State& state) {
    const auto match = Midgame(static_cast<unsigned>(state.range(0)), 15);
    // The label identifies the position, so results can be compared knowing that they come from
    // the same board.
    state.SetLabel(match.GetPositionsHash());
    // Midgame returns positions with black to move, so black is the searching side here, unlike in
    // the opening.
    RunMonteCarlo(state, match, "black", "white");
}
BENCHMARK(BM_MonteCarloMidgame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_EasyMidgame(benchmark::State& state) {
    // The same position as the Monte Carlo benchmark with argument 1, which makes the two
    // opponents' times comparable.
    const auto match = Midgame(1, 15);
    const auto map = match.TokensMap();
    Easy ai(5, 6, "black", "white", "white", nullptr);
    ai.Seed(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ai.Decide(match.tokens, map));
    }
}
BENCHMARK(BM_EasyMidgame)->Unit(benchmark::kMicrosecond);

}  // namespace
