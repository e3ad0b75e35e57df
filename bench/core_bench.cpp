// Rule operations on the opening and on a crowded midgame position.
#include <benchmark/benchmark.h>

#include <random>

#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Position.h"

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

namespace {

using Zelbar::Match::Move;
using Zelbar::Match::MoveList;
using BoardPosition = Zelbar::Match::Position;

// Random-looking recorded hashes of the 5x6 board, each distinct: a history of that length.
void AddHistory(MatchEntity& match, int records) {
    std::mt19937 random(99);
    for (int r = 0; r < records; ++r) {
        std::string hash;
        for (std::size_t k = 0; k < match.tokens.size(); ++k) {
            hash += static_cast<char>('0' + random() % 5);
            hash += static_cast<char>('0' + random() % 3);
            hash += static_cast<char>('0' + random() % 6);
        }
        match.records.push_back(Zelbar::Match::MatchRecordEntity{r + 1, nullptr, nullptr, 0, hash});
    }
}

// Positions 10 to 40 moves into random games that have not ended.
std::vector<BoardPosition> MidgamePositions(int history) {
    std::mt19937 random(5);
    std::vector<BoardPosition> positions;
    while (positions.size() < 64) {
        MatchEntity match = Opening();
        AddHistory(match, history);
        BoardPosition position = BoardPosition::FromMatch(match);
        const int plies = 10 + static_cast<int>(random() % 31);
        for (int ply = 0; ply < plies && !position.IsOver(); ++ply) {
            const MoveList moves = position.LegalMoves();
            if (moves.Empty()) {
                break;
            }
            position.Apply(moves[static_cast<int>(random() % moves.Size())]);
        }
        if (!position.IsOver() && !position.LegalMoves().Empty()) {
            positions.push_back(std::move(position));
        }
    }
    return positions;
}

// One position per iteration: its legal moves, then one of them applied (repetition count,
// outcome and all), playing on from the result; a finished game is replaced by the next
// midgame position outside the timed region.
void BM_PositionLegalMovesAndApply(benchmark::State& state) {
    const auto positions = MidgamePositions(static_cast<int>(state.range(0)));
    std::size_t source = 0;
    BoardPosition position = positions[source++];
    std::uint32_t pick = 1;
    MoveList moves;
    for (auto _ : state) {
        position.LegalMoves(moves);
        if (moves.Empty()) {
            state.PauseTiming();
            position = positions[source++ % positions.size()];
            state.ResumeTiming();
            continue;
        }
        pick = pick * 1664525U + 1013904223U;
        const auto outcome = position.Apply(
            moves[static_cast<int>((pick >> 16) % static_cast<unsigned>(moves.Size()))]);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_PositionLegalMovesAndApply)->ArgName("history")->Arg(0)->Arg(100)->Arg(1000);

// The same through the match record, for comparison: MatchRules' moves and ApplyMove.
void BM_RecordLegalMovesAndApply(benchmark::State& state) {
    MatchEntity base = Midgame();
    AddHistory(base, static_cast<int>(state.range(0)));
    constexpr std::size_t kBatch = 32;
    std::vector<MatchEntity> copies;
    std::size_t next = kBatch;
    std::uint32_t pick = 1;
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
        MatchEntity& match = copies[next++];
        const auto moves = MatchRules::LegalMoves(match);
        pick = pick * 1664525U + 1013904223U;
        benchmark::DoNotOptimize(MatchRules::ApplyMove(match, moves[(pick >> 16) % moves.size()]));
    }
}
BENCHMARK(BM_RecordLegalMovesAndApply)->ArgName("history")->Arg(0)->Arg(100)->Arg(1000);

}  // namespace
