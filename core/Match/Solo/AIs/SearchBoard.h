#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "Match/MatchEntity.h"
#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

// The search works on ordinary dice only (height 1, so a token's level is its place in its
// stack), at most two sides of six tokens on at most 6x7 squares.
inline constexpr int kMaxSearchTokens = 12;
inline constexpr int kMaxSearchSquares = 42;
inline constexpr int kMaxSearchLevel = 2;
// Pads the neighbour lists of edge squares: a square that is always full.
inline constexpr int kOffBoard = kMaxSearchSquares;

// A position in one byte per token, in token-map order: square (column * depth + row) in the
// low six bits, level in the top two.
using PackedPosition = std::array<std::uint8_t, kMaxSearchTokens>;

constexpr std::uint8_t PackCell(int square, int level) {
    return static_cast<std::uint8_t>(square | (level << 6));
}

// Set bits of a 16-bit mask (std::popcount is a library call without a popcnt target).
constexpr int CountBits(unsigned mask) {
    mask = mask - ((mask >> 1) & 0x5555U);
    mask = (mask & 0x3333U) + ((mask >> 2) & 0x3333U);
    mask = (mask + (mask >> 4)) & 0x0F0FU;
    return static_cast<int>((mask + (mask >> 8)) & 0x1FU);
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
    // Neighbour squares in the order of the square moves, padded with kOffBoard.
    std::array<std::array<std::int8_t, 8>, kMaxSearchSquares> Neighbours{};
    // Each side's tokens in token-map order: [0] the human's, [1] the computer's.
    std::array<std::array<std::int8_t, kMaxSearchTokens>, 2> SideTokens{};
    std::array<int, 2> NumSideTokens{};
    std::array<std::int8_t, kMaxSearchTokens> TokenGoalRow{};  // the goal row of its owner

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

// A position unpacked for move generation, with the stacks linked and the uncovered tokens kept
// as a bit set, so that a move and the questions of a play-out step cost a few instructions.
class SearchBoard {
public:
    SearchBoard(const SearchSetup& setup, const PackedPosition& position);

    const SearchSetup& Setup() const { return *setup_; }
    int Square(int token) const { return square_[static_cast<std::size_t>(token)]; }
    int Level(int token) const { return level_[static_cast<std::size_t>(token)]; }
    bool IsMovable(int token) const { return ((movable_ >> token) & 1U) != 0; }
    // Bit k: token k of the side is uncovered.
    unsigned MovableMask(bool isAI) const { return movable_ & setup_->SideMask(isAI); }

    // The move that covers the other side's last free token (Token < 0 when there is none).
    SearchMove PerfectGameMove(bool isAI) const {
        // Enough covered tokens and at most two of theirs on top: most positions fail one test.
        return numCovered_ < setup_->Width - 2 || CountBits(MovableMask(!isAI)) > 2
                   ? SearchMove{}
                   : FindPerfectGameMove(isAI);
    }
    // The first uncovered token of the side in its goal row, or -1.
    int FirstGoalToken(bool isAI) const {
        const unsigned ready = MovableMask(isAI) & inGoalRow_;
        return ready == 0 ? -1 : std::countr_zero(ready);
    }
    // The token's square moves in neighbour order; returns how many were written to out.
    int SquareMoves(int token, SearchMove* out) const;
    // Bit i: the token may step to its i-th neighbour.
    unsigned FreeNeighbours(int token) const;
    SearchMove StepTo(int token, int neighbour) const;
    void Apply(const SearchMove& move);

private:
    SearchMove FindPerfectGameMove(bool isAI) const;
    bool IsAdjacent(int to, int from) const;

    const SearchSetup* setup_;
    std::array<std::int8_t, kMaxSearchTokens> square_{};
    std::array<std::int8_t, kMaxSearchTokens> level_{};
    std::array<std::int8_t, kMaxSearchTokens> below_{};     // token directly beneath, or -1
    std::array<std::int8_t, kMaxSearchSquares + 1> top_{};  // top token, or -1
    std::array<std::uint8_t, kMaxSearchSquares + 1> count_{};
    std::uint16_t movable_ = 0;    // bit k: nothing stands on token k
    std::uint16_t inGoalRow_ = 0;  // bit k: token k stands in its owner's goal row
    int numCovered_ = 0;           // tokens with something on top of them
};

// The play-out steps, inline: they run close to a million times per search.

inline unsigned SearchBoard::FreeNeighbours(int token) const {
    const auto& neighbours = setup_->Neighbours[static_cast<std::size_t>(Square(token))];
    unsigned free = 0;
    for (unsigned i = 0; i < 8; ++i) {
        free |= static_cast<unsigned>(count_[static_cast<std::size_t>(neighbours[i])] <=
                                      kMaxSearchLevel)
                << i;
    }
    return free;
}

inline SearchMove SearchBoard::StepTo(int token, int neighbour) const {
    const std::int8_t to = setup_->Neighbours[static_cast<std::size_t>(Square(token))]
                                             [static_cast<std::size_t>(neighbour)];
    return {static_cast<std::int8_t>(token), to,
            static_cast<std::int8_t>(count_[static_cast<std::size_t>(to)]), SearchMoveKind::Square};
}

inline int SearchBoard::SquareMoves(int token, SearchMove* out) const {
    int n = 0;
    for (unsigned free = FreeNeighbours(token); free != 0; free &= free - 1) {
        out[n++] = StepTo(token, std::countr_zero(free));
    }
    return n;
}

inline void SearchBoard::Apply(const SearchMove& move) {
    const auto token = static_cast<std::size_t>(move.Token);
    const auto from = static_cast<std::size_t>(square_[token]);
    const auto to = static_cast<std::size_t>(move.Square);
    const unsigned bit = 1U << token;
    if (below_[token] >= 0) {
        movable_ = static_cast<std::uint16_t>(movable_ | (1U << below_[token]));
        --numCovered_;
    }
    if (top_[to] >= 0) {
        movable_ = static_cast<std::uint16_t>(movable_ & ~(1U << top_[to]));
        ++numCovered_;
    }
    const bool inGoalRow = setup_->Row[to] == setup_->TokenGoalRow[token];
    inGoalRow_ = static_cast<std::uint16_t>((inGoalRow_ & ~bit) | (inGoalRow ? bit : 0U));
    top_[from] = below_[token];
    --count_[from];
    below_[token] = top_[to];
    top_[to] = move.Token;
    ++count_[to];
    square_[token] = move.Square;
    level_[token] = move.Level;
}

}  // namespace Zelbar::Match::Solo::AIs
