// Rule operations on the opening and on a crowded midgame position.
#include <benchmark/benchmark.h>

#include <random>

#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"

namespace {

using Zelbar::Match::MatchEntity;
using Zelbar::Match::MatchFactory;
using Zelbar::Match::MatchRules;
using Zelbar::Match::MoveEntity;

MatchEntity Opening() {
    return MatchFactory::NewMatch({});
}

// Random play that prefers climbing, stopped before anything ends the match: many stacks.
MatchEntity Midgame() {
    auto match = Opening();
    std::mt19937 random(7);
    for (int i = 0; i < 24; ++i) {
        auto moves = MatchRules::LegalMoves(match);
        std::erase_if(moves, [](const MoveEntity& m) { return m.isGoal; });
        std::stable_partition(moves.begin(), moves.end(),
                              [](const MoveEntity& m) { return m.positionY > 0; });
        const auto climbs = std::count_if(moves.begin(), moves.end(),
                                          [](const MoveEntity& m) { return m.positionY > 0; });
        const auto pool = climbs > 0 ? climbs : static_cast<long>(moves.size());
        for (int attempt = 0; attempt < 8; ++attempt) {
            auto copy = match.Clone();
            const auto& move = moves[std::uniform_int_distribution<long>(0, pool - 1)(random)];
            MatchRules::ApplyMove(copy, move);
            if (!copy.IsOver()) {
                match = std::move(copy);
                break;
            }
        }
    }
    return match;
}

MatchEntity Position(int which) {
    return which == 0 ? Opening() : Midgame();
}

void BM_TokensMap(benchmark::State& state) {
    const auto match = Position(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(match.TokensMap());
    }
}

void BM_LegalMoves(benchmark::State& state) {
    const auto match = Position(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MatchRules::LegalMoves(match));
    }
}

void BM_PositionsHash(benchmark::State& state) {
    const auto match = Position(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(match.GetPositionsHash());
    }
}

// Each iteration applies one legal move (legality check, board move, hash, repetition test,
// record) to a fresh copy prepared outside the timed region.
void BM_ApplyMove(benchmark::State& state) {
    const auto base = Position(static_cast<int>(state.range(0)));
    const auto moves = MatchRules::LegalMoves(base);
    // Small enough that the copies stay in cache, as a live match does between its moves.
    constexpr std::size_t kBatch = 32;
    std::vector<MatchEntity> copies;
    std::size_t next = kBatch;
    std::size_t moveIndex = 0;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            copies.clear();
            for (std::size_t i = 0; i < kBatch; ++i) {
                copies.push_back(base.Clone());
            }
            next = 0;
            state.ResumeTiming();
        }
        const auto& move = moves[moveIndex++ % moves.size()];
        benchmark::DoNotOptimize(MatchRules::ApplyMove(copies[next++], move));
    }
}

BENCHMARK(BM_TokensMap)->ArgName("midgame")->Arg(0)->Arg(1);
BENCHMARK(BM_LegalMoves)->ArgName("midgame")->Arg(0)->Arg(1);
BENCHMARK(BM_PositionsHash)->ArgName("midgame")->Arg(0)->Arg(1);
BENCHMARK(BM_ApplyMove)->ArgName("midgame")->Arg(0)->Arg(1);

}  // namespace
