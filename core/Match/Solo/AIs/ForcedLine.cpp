#include "Match/Solo/AIs/ForcedLine.h"

#include "Match/MatchEntity.h"

namespace Zelbar::Match::Solo::AIs {

namespace {

bool MoverWon(const Position& after, int mover) {
    return after.Outcome() != PositionOutcome::Ongoing && after.Winner() == mover;
}

}  // namespace

Move ForcedLine::WinNow(const Position& position) {
    if (position.IsOver()) {
        return {};
    }
    const int side = position.SideToMove();
    const std::uint32_t entries = position.PolicyGoalEntries(side);
    // A goal entry leaves the board's hash as it is, so it draws instead when that board has
    // been recorded too often already.
    if (entries != 0 && position.TimesSeen(position.Hash()) < MatchEntity::maxRepetisionCount) {
        const int token = std::countr_zero(entries);
        return {static_cast<std::int8_t>(token), static_cast<std::int8_t>(position.SquareOf(token)),
                static_cast<std::int8_t>(position.LevelOf(token)), true};
    }
    // One move lands on one stack of at most two elements: it covers at most two more tokens.
    const bool perfectPossible = position.NumCoveredBy(side) + 2 >= position.Geometry().Width;
    if (entries == 0 && !perfectPossible) {
        return {};
    }
    for (const Move& move : position.LegalMoves()) {
        if (move.IsGoal && entries == 0) {
            continue;
        }
        Position after = position;
        after.Apply(move);
        if (MoverWon(after, side)) {
            return move;
        }
    }
    return {};
}

bool ForcedLine::Spend() {
    if (exhausted_) {
        return false;
    }
    if (++nodes_ > budget_ || ((nodes_ & 255) == 0 && stop_.stop_requested())) {
        exhausted_ = true;
        return false;
    }
    return true;
}

Move ForcedLine::WinningMove(const Position& position, int moves) {
    if (const Move now = WinNow(position); now.IsValid() || moves <= 1 || position.IsOver()) {
        return now;
    }
    const int side = position.SideToMove();
    for (const Move& move : position.LegalMoves()) {
        if (!Spend()) {
            return {};
        }
        Position after = position;
        if (after.Apply(move) != PositionOutcome::Ongoing) {
            if (after.Winner() == side) {
                return move;
            }
            continue;
        }
        if (EveryAnswerLoses(after, moves - 1)) {
            return move;
        }
    }
    return {};
}

bool ForcedLine::EveryAnswerLoses(const Position& position, int moves) {
    if (WinNow(position).IsValid()) {
        return false;
    }
    const MoveList answers = position.LegalMoves();
    for (const Move& answer : answers) {
        if (!Spend()) {
            return false;
        }
        Position after = position;
        if (after.Apply(answer) != PositionOutcome::Ongoing ||
            !WinningMove(after, moves).IsValid()) {
            return false;  // a draw, the defender's own win, or a way out
        }
    }
    return true;  // also when the defender has no move at all
}

}  // namespace Zelbar::Match::Solo::AIs
