#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "Match/BoardGeometry.h"

namespace Zelbar::Match {

struct MatchEntity;

// A move of the position: a token (by its place in the match's tokens) to a square, standing
// at the level given, or into its goal (square and level then where it stands).
struct Move {
    std::int8_t Token = -1;
    std::int8_t Square = 0;
    std::int8_t Level = 0;
    bool IsGoal = false;

    bool IsValid() const { return Token >= 0; }
    bool operator==(const Move&) const = default;
};

// A bounded list of moves kept inline, so listing the moves of a position allocates nothing.
class MoveList {
public:
    static constexpr int Capacity = 160;

    void Push(const Move& move) { moves_[static_cast<std::size_t>(size_++)] = move; }
    void Clear() { size_ = 0; }
    int Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    const Move& operator[](int i) const { return moves_[static_cast<std::size_t>(i)]; }
    const Move* begin() const { return moves_.data(); }
    const Move* end() const { return moves_.data() + size_; }

private:
    std::array<Move, Capacity> moves_;  // only the first size_ are set
    int size_ = 0;
};

// How the match stands after the last move.
// Ended: closed outside the board (clock, retirement, disconnection, an invalid match).
enum class PositionOutcome : std::uint8_t { Ongoing, Goal, PerfectGame, Repetition, Ended };

// The board of a match in a few hundred bytes: tokens and obstacles as elements linked into
// stacks, bit sets of occupied squares and of uncovered elements, the side to move and a 64-bit
// hash kept up to date move by move, plus a count of the positions seen for the repetition rule.
// Side 0 is the first player (goal beyond the last row), side 1 the second. Tokens keep their
// place in the match's tokens; obstacles follow them and never move.
class Position {
public:
    static constexpr int MaxTokens = 16;
    static constexpr int MaxElements = 64;
    static constexpr int MaxMoves = MoveList::Capacity;
    static constexpr int NoToken = -1;
    // The observation of the policy network: 90 cells of the 5x6 board, 10 for an empty level.
    static constexpr int ObservedLevels = 3;
    static constexpr int EmptyCell = 10;

    struct Element {
        int Column = 0;
        int Row = 0;
        int Level = 0;
        int Height = 1;
        int JumpPower = 3;
        int Side = 0;  // tokens only: 0, 1, or -1 for a token of neither side
        bool IsOnGoal = false;
        int Number = NoToken;  // the token's number in the policy's numbering, if it has one
    };

    // An empty board; fill it with AddToken / AddObstacle, then Seal.
    Position(int width, int depth);
    // The standard starting layout of ordinary dice, first player to move: side 0's token n at
    // column n of row 0, side 1's token n at column C - 1 - n of the last row; tokens in the
    // order side 0's 0 .. C - 1, then side 1's 0 .. C - 1.
    static Position Opening(int width, int depth);
    // The board, side to move and repetition counts of a match record. Throws
    // IndexOutOfRangeError for an element off the board and InvalidOperationError for one the
    // position cannot hold (too many, a stack too high, a turn of neither player).
    static Position FromMatch(const MatchEntity& match);
    // The same without the counts of recorded positions, for questions about this board only.
    static Position BoardOf(const MatchEntity& match);
    // Writes the board, the player to move and the outcome back into the match it was read
    // from: moved tokens become new objects (records and other copies keep theirs), the
    // winner, isPerfectGame and isRepetition follow the outcome (left alone for Ended). The
    // records, clocks and turn count stay the match's: a position keeps no history to write.
    // Throws InvalidOperationError for a match of another size or other tokens.
    void WriteInto(MatchEntity& match) const;

    void AddToken(const Element& token);
    void AddObstacle(int column, int row, int level, int height);
    // Links the stacks (bottom first by level, equal levels in the order added) and computes
    // what depends on them.
    void Seal(int sideToMove);

    const BoardGeometry& Geometry() const { return *geometry_; }
    int NumTokens() const { return numTokens_; }
    int SideToMove() const { return sideToMove_; }
    PositionOutcome Outcome() const { return outcome_; }
    bool IsOver() const { return outcome_ != PositionOutcome::Ongoing; }
    // The side that won by the last move, or -1 (ongoing or drawn).
    int Winner() const { return winner_; }
    std::uint64_t Hash() const { return hash_; }
    // The hash as computed from the token places alone, for checks.
    std::uint64_t HashFromScratch() const;
    // How many recorded positions had this board (the starting position is not recorded).
    int TimesSeen(std::uint64_t hash) const;

    // 0 or 1; a token of neither side counts as side 0's here.
    int SideOf(int token) const { return static_cast<int>((sideTokens_[1] >> token) & 1U); }
    int SquareOf(int element) const { return square_[static_cast<std::size_t>(element)]; }
    int LevelOf(int element) const { return level_[static_cast<std::size_t>(element)]; }
    int HeightOf(int element) const { return height_[static_cast<std::size_t>(element)]; }
    int JumpPowerOf(int token) const { return jumpPower_[static_cast<std::size_t>(token)]; }
    int NumberOf(int token) const { return number_[static_cast<std::size_t>(token)]; }
    bool IsOnGoal(int token) const { return ((onGoal_ >> token) & 1U) != 0; }
    // No element stands on the token (tokens in the goal are not on the board any more).
    bool IsMovable(int token) const {
        return ((uncovered_ >> token) & 1U) != 0 && !IsOnGoal(token);
    }
    std::uint32_t TokensOf(int side) const { return sideTokens_[static_cast<std::size_t>(side)]; }
    // Bit k: token k of the side can be picked up.
    std::uint32_t MovableTokens(int side) const {
        return static_cast<std::uint32_t>(uncovered_) & ~onGoal_ &
               sideTokens_[static_cast<std::size_t>(side)];
    }
    std::uint64_t Occupied() const { return occupied_; }
    // Squares holding three elements or more, the tallest stack of ordinary dice.
    std::uint64_t FullStacks() const { return full_; }
    // Bit k: token k stands in its own side's goal row.
    std::uint32_t TokensInGoalRow() const { return inGoalRow_; }
    // Tokens with an element on top of them.
    int NumCovered() const {
        return std::popcount(~static_cast<std::uint32_t>(uncovered_) &
                             ((std::uint32_t{1} << numTokens_) - 1U));
    }
    int CountOn(int square) const { return count_[static_cast<std::size_t>(square)]; }
    // The level a token moving onto the square stands on: the heights stacked there.
    int LandingLevel(int square) const { return heightSum_[static_cast<std::size_t>(square)]; }
    // The element at a place in a square's stack, bottom = 0.
    int ElementAt(int square, int index) const {
        int element = TopOf(square);
        for (int steps = CountOn(square) - 1 - index; steps > 0; --steps) {
            element = Below(element);
        }
        return element;
    }
    int TopOf(int square) const { return top_[static_cast<std::size_t>(square)]; }
    int Below(int element) const { return below_[static_cast<std::size_t>(element)]; }

    // The rules' destination test: an empty square, or a stack whose top lies below the
    // token's jump power.
    bool CanLandOn(int token, int square) const {
        return top_[static_cast<std::size_t>(square)] < 0 ||
               topLevel_[static_cast<std::size_t>(square)] < JumpPowerOf(token);
    }
    // Bit i: the token may step to its i-th neighbour by the rules.
    unsigned FreeNeighbours(int token) const;
    // Bit i: the i-th neighbour holds at most two elements, the opponents' helpers' test
    // (which counts elements where the rules sum heights; the same for ordinary dice).
    unsigned NeighboursBelowFullStack(int token) const {
        const auto& neighbours = geometry_->Neighbours[static_cast<std::size_t>(SquareOf(token))];
        unsigned free = 0;
        for (unsigned i = 0; i < 8; ++i) {
            free |= static_cast<unsigned>(count_[static_cast<std::size_t>(neighbours[i])] <= 2)
                    << i;
        }
        return free;
    }
    // The same as squares: the neighbours of the token's square holding at most two elements.
    std::uint64_t SquaresBelowFullStack(int token) const {
        return geometry_->NeighbourMask[static_cast<std::size_t>(SquareOf(token))] & ~full_;
    }
    Move StepTo(int token, int neighbour) const;
    Move StepToSquare(int token, int square) const {
        return {static_cast<std::int8_t>(token), static_cast<std::int8_t>(square),
                static_cast<std::int8_t>(LandingLevel(square)), false};
    }

    // The legal moves of the side to move: each movable token in token order, its square moves
    // in neighbour order, then its goal entry. Empty once the match is over.
    void LegalMoves(MoveList& out) const;
    MoveList LegalMoves() const {
        MoveList moves;
        LegalMoves(moves);
        return moves;
    }
    bool IsLegal(const Move& move) const;
    // The moves the policy network may choose for a side: its goal entries when it has any,
    // else the square moves of its movable tokens by the element-count test.
    // The policy's move set is PolicyGoalEntries when not empty, else SquaresBelowFullStack of
    // each of the side's MovableTokens; callers that need another order read it from these.
    void PolicyMoves(int side, MoveList& out) const;
    // Bit k: token k of the side may enter its goal (it can be picked up in its goal row).
    std::uint32_t PolicyGoalEntries(int side) const { return MovableTokens(side) & inGoalRow_; }
    // The network's 90 cells for a side (5x6 only): the token number at each level of each
    // square, rows from the side's home row, EmptyCell where the stack ends.
    void Observe(int side, std::span<std::uint8_t, 90> cells) const;

    // Whether every token of the other side lies below one of the side's tokens standing above
    // the ground (counted against the tokens per player, one per column).
    bool CoversAll(int side) const { return NumCoveredBy(side) == geometry_->Width; }
    // How many tokens of the other side lie below one of the side's tokens standing above the
    // ground.
    int NumCoveredBy(int side) const;

    // Makes a legal move: moves the token, records the position, and decides, in this order,
    // repetition, goal entry, perfect game, else the turn passes.
    PositionOutcome Apply(const Move& move);
    // Only the board part of a move: no outcome, no record, the turn passes.
    void Play(const Move& move);
    // Puts every token at a new place at once (cells[k]: square in the low six bits, level in
    // the top two) and relinks the stacks; obstacles stay. The counts of seen positions stay.
    void Restack(std::span<const std::uint8_t> cells, int sideToMove);

private:
    void Link(int element, int square);
    void Unlink(int element);
    int RecordSeen(std::uint64_t hash);
    void SetOutcome(PositionOutcome outcome, int winner) {
        outcome_ = outcome;
        winner_ = winner;
    }
    friend struct PositionReader;
    void AddElement(int column, int row, int level, int height);
    void Relink();
    void ObserveByElement(int side, std::span<std::uint8_t, 90> cells) const;

    const BoardGeometry* geometry_;
    int numTokens_ = 0;
    int numElements_ = 0;
    int sideToMove_ = 0;
    int winner_ = -1;
    PositionOutcome outcome_ = PositionOutcome::Ongoing;
    // Every element is one level high and its level is its place in its stack (ordinary dice
    // stacked without gaps), which moves keep so.
    bool levelsAreStackPlaces_ = false;
    std::uint64_t hash_ = 0;
    std::uint64_t occupied_ = 0;
    std::uint64_t full_ = 0;
    std::uint64_t uncovered_ = 0;  // bit e: nothing stands on element e
    std::uint32_t inGoalRow_ = 0;
    std::uint32_t onGoal_ = 0;
    std::array<std::uint32_t, 2> sideTokens_{};
    std::array<std::int8_t, MaxElements> square_{};
    std::array<std::int8_t, MaxElements> level_{};
    std::array<std::int8_t, MaxElements> height_{};
    std::array<std::int8_t, MaxElements> below_{};
    std::array<std::int8_t, MaxTokens> jumpPower_{};
    std::array<std::uint64_t, MaxTokens> goalRowOf_{};  // the goal row of the token's side
    std::array<std::int8_t, MaxTokens> number_{};
    std::array<std::int8_t, BoardGeometry::MaxSquares + 1> top_{};
    std::array<std::uint8_t, BoardGeometry::MaxSquares + 1> count_{};
    std::array<std::uint8_t, BoardGeometry::MaxSquares + 1> heightSum_{};
    std::array<std::uint8_t, BoardGeometry::MaxSquares + 1> topLevel_{};
    // Open addressing: hash -> times recorded. Grows by doubling, so a move allocates only
    // when the match has seen twice as many positions as at the last growth.
    struct Seen {
        std::uint64_t Hash = 0;
        std::uint32_t Count = 0;
    };
    std::vector<Seen> seen_;
    std::size_t numSeen_ = 0;
};

namespace PositionKeys {
// Random keys of a token on a square and at a level; a place's key is the xor of the two.
struct Table {
    std::array<std::array<std::uint64_t, BoardGeometry::MaxSquares>, Position::MaxTokens> Square;
    std::array<std::array<std::uint64_t, 16>, Position::MaxTokens> Level;
};
constexpr std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
constexpr Table Make() {
    Table table{};
    std::uint64_t n = 0x2545F4914F6CDD1DULL;
    for (auto& token : table.Square) {
        for (auto& key : token) {
            key = Mix(++n);
        }
    }
    for (auto& token : table.Level) {
        for (auto& key : token) {
            key = Mix(++n);
        }
    }
    return table;
}
inline constexpr Table Keys = Make();
}  // namespace PositionKeys

// The key of a token standing at a place, for the position hash.
inline std::uint64_t PlaceKey(int token, int square, int level) {
    return PositionKeys::Keys
               .Square[static_cast<std::size_t>(token)][static_cast<std::size_t>(square)] ^
           PositionKeys::Keys
               .Level[static_cast<std::size_t>(token)][static_cast<std::size_t>(level)];
}

// The steps of a move, inline: play-outs make millions of them.

// Without branches: whether a token leaves or lands on a stack is a coin toss in play-outs.
inline void Position::Unlink(int element) {
    const auto e = static_cast<std::size_t>(element);
    const auto square = static_cast<std::size_t>(square_[e]);
    const int below = below_[e];
    const auto hasBelow = static_cast<std::uint64_t>(below >= 0);
    const auto under = static_cast<std::size_t>(below & (MaxElements - 1));
    top_[square] = static_cast<std::int8_t>(below);
    const int count = --count_[square];
    heightSum_[square] = static_cast<std::uint8_t>(heightSum_[square] - height_[e]);
    full_ &= ~(static_cast<std::uint64_t>(count < 3) << square);
    occupied_ &= ~(static_cast<std::uint64_t>(count == 0) << square);
    uncovered_ |= (std::uint64_t{1} << under) & (std::uint64_t{0} - hasBelow);
    topLevel_[square] = static_cast<std::uint8_t>(
        static_cast<std::uint32_t>(level_[under] + height_[under]) & (0U - hasBelow));
}

// For tokens only.
inline void Position::Link(int element, int square) {
    const auto e = static_cast<std::size_t>(element);
    const auto s = static_cast<std::size_t>(square);
    const int top = top_[s];
    uncovered_ &= ~((std::uint64_t{1} << (top & (MaxElements - 1))) &
                    (std::uint64_t{0} - static_cast<std::uint64_t>(top >= 0)));
    below_[e] = static_cast<std::int8_t>(top);
    square_[e] = static_cast<std::int8_t>(square);
    level_[e] = static_cast<std::int8_t>(heightSum_[s]);
    top_[s] = static_cast<std::int8_t>(element);
    const int count = ++count_[s];
    heightSum_[s] = static_cast<std::uint8_t>(heightSum_[s] + height_[e]);
    topLevel_[s] = heightSum_[s];
    occupied_ |= std::uint64_t{1} << square;
    full_ |= static_cast<std::uint64_t>(count >= 3) << square;
    uncovered_ |= std::uint64_t{1} << element;
    const auto ownRow = static_cast<std::uint32_t>((goalRowOf_[e] >> square) & 1U);
    inGoalRow_ = (inGoalRow_ & ~(1U << element)) | (ownRow << element);
}

inline void Position::Play(const Move& move) {
    const int token = move.Token;
    if (move.IsGoal) {
        onGoal_ |= 1U << token;
    } else {
        hash_ ^= PlaceKey(token, SquareOf(token), LevelOf(token));
        Unlink(token);
        Link(token, move.Square);
        hash_ ^= PlaceKey(token, SquareOf(token), LevelOf(token));
    }
    sideToMove_ = 1 - sideToMove_;
}

}  // namespace Zelbar::Match
