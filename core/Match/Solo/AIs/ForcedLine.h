#pragma once

#include <cstdint>
#include <stop_token>

#include "Match/Position.h"

namespace Zelbar::Match::Solo::AIs {

// Short forced sequences on a position, by the rules' exact ends (goal entries, perfect games,
// repetition draws): whether the side to move can win within a number of its own moves
// whatever the other side answers. A side left without a move loses. The search stops early at
// its node budget or the stop token; it then answers "no forced win", so a caller acting on a
// found win or loss is never misled.
class ForcedLine {
public:
    explicit ForcedLine(std::int64_t nodeBudget = 2'000'000, std::stop_token stop = {})
        : budget_(nodeBudget), stop_(std::move(stop)) {}

    // A move that wins within `moves` of the mover's moves (1: at once), or an invalid move.
    Move WinningMove(const Position& position, int moves);
    bool CanForceWin(const Position& position, int moves) {
        return WinningMove(position, moves).IsValid();
    }
    // A move that wins at once, without searching (a goal entry or a perfect game).
    static Move WinNow(const Position& position);
    // Whether the search was cut short: a "no" may then hide a forced line.
    bool Exhausted() const { return exhausted_; }
    std::int64_t Nodes() const { return nodes_; }

private:
    // Every answer of the side to move (the defender) leaves the attacker a win within moves.
    bool EveryAnswerLoses(const Position& position, int moves);
    bool Spend();

    std::int64_t budget_;
    std::stop_token stop_;
    std::int64_t nodes_ = 0;
    bool exhausted_ = false;
};

}  // namespace Zelbar::Match::Solo::AIs
