#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "Match/MatchEntity.h"
#include "Match/Position.h"
#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

// The search works on ordinary dice only (height 1, so a token's level is its place in its
// stack), at most two sides of six tokens on at most 6x7 squares.
inline constexpr int kMaxSearchTokens = 12;
inline constexpr int kMaxSearchSquares = 42;
inline constexpr int kMaxSearchLevel = 2;

// A position in one byte per token, in token-map order: square (column * depth + row) in the
// low six bits, level in the top two.
using PackedPosition = std::array<std::uint8_t, kMaxSearchTokens>;

constexpr std::uint8_t PackCell(int square, int level) {
    return static_cast<std::uint8_t>(square | (level << 6));
}

// Set bits of a mask: std::popcount, which is one instruction in the dispatched play-out loop.
constexpr int CountBits(unsigned mask) {
    return std::popcount(mask);
}

enum class SearchMoveKind : std::uint8_t { Square, Goal, PerfectGame };

struct SearchMove {
    std::int8_t Token = -1;
    std::int8_t Square = 0;
    std::int8_t Level = 0;
    SearchMoveKind Kind = SearchMoveKind::Square;
};

// What stays fixed during one search: board size, whose tokens are whose, the goal rows.
struct SearchSetup {
    int Width = 0;
    int Depth = 0;
    int NumTokens = 0;
    std::uint16_t AiTokens = 0;  // bit k: token k is the computer's
    int AiGoalZ = 0;
    int PlayerGoalZ = 0;
    std::array<std::int8_t, kMaxSearchSquares> Column{};
    std::array<std::int8_t, kMaxSearchSquares> Row{};
    // Each side's tokens in token-map order: [0] the human's, [1] the computer's.
    std::array<std::array<std::int8_t, kMaxSearchTokens>, 2> SideTokens{};
    std::array<int, 2> NumSideTokens{};
    std::array<std::int8_t, kMaxSearchTokens> TokenGoalRow{};  // the goal row of its owner
    int AiSide = 1;  // the computer's side of the position: 0 when it moves first
    // The position as the search found it: its tokens are placed anew for each board.
    std::optional<Match::Position> Root;

    std::uint16_t SideMask(bool isAI) const {
        const auto all = static_cast<std::uint16_t>((1U << NumTokens) - 1U);
        return isAI ? AiTokens : static_cast<std::uint16_t>(all & ~AiTokens);
    }
    int GoalRow(bool isAI) const { return isAI ? AiGoalZ : PlayerGoalZ; }
    const std::int8_t* TokensOf(bool isAI) const { return SideTokens[isAI ? 1 : 0].data(); }
    int NumTokensOf(bool isAI) const { return NumSideTokens[isAI ? 1 : 0]; }
};

// The opponent's view of a position, checked to be one the search can represent. Throws
// InvalidOperationError for other dice, obstacles, unknown owners or more than 12 tokens.
SearchSetup MakeSearchSetup(const AIable& ai, const Tokens& tokens);
PackedPosition PackPosition(const SearchSetup& setup, const Tokens& tokens,
                            const TokensMap& tokensMap);

// The helpers' perfect-game move of a side on a board of the search: the move that covers the
// other side's last free token (Token < 0 when there is none). Board answers SideMask (bits in
// its own token numbering, token-map order within a side), Below (-1 for none), Square, Level
// and IsMovable; the move names the token in the board's numbering.
template <class Board>
SearchMove FindPerfectGameMove(const SearchSetup& setup, const Board& board, bool isAI);

// The search's view of a Position: the computer's and the human's side, the helpers' move test
// (stacks of at most two elements: the filter every opponent's helpers apply to the one move
// generator), and the perfect-game shape of the helpers.
class SearchBoard {
public:
    SearchBoard(const SearchSetup& setup, const PackedPosition& position);

    // Places the tokens anew, keeping the board's setup.
    void Reset(const PackedPosition& position) {
        position_.Restack(std::span<const std::uint8_t>(
                              position.data(), static_cast<std::size_t>(setup_->NumTokens)),
                          setup_->AiSide);
    }

    const SearchSetup& Setup() const { return *setup_; }
    const Match::Position& Board() const { return position_; }
    int Square(int token) const { return position_.SquareOf(token); }
    int Level(int token) const { return position_.LevelOf(token); }
    bool IsMovable(int token) const { return position_.IsMovable(token); }
    // Bit k: token k of the side is uncovered.
    unsigned MovableMask(bool isAI) const { return position_.MovableTokens(SideOf(isAI)); }

    // The move that covers the other side's last free token (Token < 0 when there is none).
    SearchMove PerfectGameMove(bool isAI) const {
        // Enough covered tokens and at most two of theirs on top: most positions fail one test.
        const bool candidate =
            position_.NumCovered() >= setup_->Width - 2 && CountBits(MovableMask(!isAI)) <= 2;
        return candidate ? FindPerfectGameMove(*setup_, *this, isAI) : SearchMove{};
    }
    // The first uncovered token of the side in its goal row, or -1.
    int FirstGoalToken(bool isAI) const {
        const unsigned ready = MovableMask(isAI) & position_.TokensInGoalRow();
        return ready == 0 ? -1 : std::countr_zero(ready);
    }
    // The token's square moves in neighbour order; returns how many were written to out.
    int SquareMoves(int token, SearchMove* out) const;
    // Bit i: the token may step to its i-th neighbour.
    unsigned FreeNeighbours(int token) const { return position_.NeighboursBelowFullStack(token); }
    // The same as a set of squares, for play-outs, where the order of the choices is no matter.
    std::uint64_t FreeSquares(int token) const { return position_.SquaresBelowFullStack(token); }
    SearchMove StepTo(int token, int neighbour) const {
        return ToSearchMove(position_.StepTo(token, neighbour));
    }
    SearchMove StepToSquare(int token, int square) const {
        return ToSearchMove(position_.StepToSquare(token, square));
    }
    void Apply(const SearchMove& move) {
        position_.Play({move.Token, move.Square, move.Level, false});
    }
    std::uint32_t SideMask(bool isAI) const { return setup_->SideMask(isAI); }
    int Below(int element) const { return position_.Below(element); }

private:
    int SideOf(bool isAI) const { return isAI ? setup_->AiSide : 1 - setup_->AiSide; }
    static SearchMove ToSearchMove(const Match::Move& move) {
        return {move.Token, move.Square, move.Level, SearchMoveKind::Square};
    }

    const SearchSetup* setup_;
    Match::Position position_;
};

inline int SearchBoard::SquareMoves(int token, SearchMove* out) const {
    int n = 0;
    for (unsigned free = FreeNeighbours(token); free != 0; free &= free - 1) {
        out[n++] = StepTo(token, std::countr_zero(free));
    }
    return n;
}

template <class Board>
SearchMove FindPerfectGameMove(const SearchSetup& setup, const Board& board, bool isAI) {
    const auto has = [](std::uint32_t mask, int bit) { return ((mask >> bit) & 1U) != 0; };
    const std::uint32_t mine = board.SideMask(isAI);
    const std::uint32_t theirs = board.SideMask(!isAI);
    std::uint32_t covered = 0;
    std::uint32_t candidates = 0;  // mine that stand directly on none of theirs
    for (std::uint32_t rest = mine; rest != 0; rest &= rest - 1) {
        const int m = std::countr_zero(rest);
        int below = board.Below(m);
        if (below < 0 || has(mine, below)) {
            candidates |= 1U << m;
        }
        for (; below >= 0; below = board.Below(below)) {
            if (has(theirs, below)) {
                covered |= 1U << below;
            }
        }
    }
    if (std::popcount(covered) < setup.Width - 2) {
        return {};
    }
    const std::uint32_t free = theirs & ~covered;
    int target = -1;
    const int numFree = std::popcount(free);
    if (numFree == 1) {
        target = std::countr_zero(free);
    } else if (numFree == 2) {
        const int first = std::countr_zero(free);
        const int second = std::countr_zero(free & (free - 1));
        if (board.Below(first) == second) {
            target = first;
        } else if (board.Below(second) == first) {
            target = second;
        }
    }
    if (target < 0) {
        return {};
    }
    const auto to = static_cast<std::size_t>(board.Square(target));
    if (board.Level(target) == 2) {
        return {};  // nothing may stand on a full stack
    }
    for (std::uint32_t rest = candidates; rest != 0; rest &= rest - 1) {
        const int m = std::countr_zero(rest);
        const auto from = static_cast<std::size_t>(board.Square(m));
        if (board.IsMovable(m) && from != to &&
            std::abs(setup.Column[to] - setup.Column[from]) <= 1 &&
            std::abs(setup.Row[to] - setup.Row[from]) <= 1) {
            return {static_cast<std::int8_t>(m), static_cast<std::int8_t>(to),
                    static_cast<std::int8_t>(board.Level(target) + 1), SearchMoveKind::PerfectGame};
        }
    }
    return {};
}

}  // namespace Zelbar::Match::Solo::AIs
