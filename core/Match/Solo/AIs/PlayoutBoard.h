#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "Common/BitSelect.h"
#include "Match/Solo/AIs/SearchBoard.h"
#include "Match/Solo/AIs/SearchRandom.h"

namespace Zelbar::Match::Solo::AIs {

namespace PlayoutDetail {
inline constexpr int TokenDraws = 60;
// [mask][draw]: the (draw mod the number of set bits)-th set bit of a mask of six bits.
constexpr std::array<std::array<std::uint8_t, TokenDraws>, 64> MakePickTable() {
    std::array<std::array<std::uint8_t, TokenDraws>, 64> table{};
    for (unsigned mask = 1; mask < 64; ++mask) {
        const int count = std::popcount(mask);
        for (int draw = 0; draw < TokenDraws; ++draw) {
            unsigned rest = mask;
            for (int n = draw % count; n > 0; --n) {
                rest &= rest - 1;
            }
            table[mask][static_cast<std::size_t>(draw)] =
                static_cast<std::uint8_t>(std::countr_zero(rest));
        }
    }
    return table;
}
inline constexpr auto PickTable = MakePickTable();
}  // namespace PlayoutDetail

// The board of the play-outs: the questions a random game asks at every move, and nothing
// else (no hash, no history, no move list), so that a move is a handful of loads and stores.
// It answers as SearchBoard does for the positions of a search (the board's tests hold them
// together); the tree expands on SearchBoard, whose moves come from Match::Position.
//
// Tokens are renumbered by side: the human's n-th token (in token-map order) is n, the
// computer's is SideBits + n, so one side's uncovered tokens are one shift of one mask.
class PlayoutBoard {
public:
    static constexpr int SideBits = 16;
    // "No token": a bit of the masks no side holds, so it can be set and cleared freely.
    static constexpr int None = 31;
    // One draw scaled to these serves every count of choices below them: 60 is a multiple of
    // 1 .. 6 (tokens of a side that may move), 120 of the neighbours a square can have (1, 2,
    // 3, 4, 5, 6, 8).
    static constexpr int TokenDraws = PlayoutDetail::TokenDraws;
    static constexpr int StepDraws = 120;
    static constexpr int MaxCompactTokens = 6;

    explicit PlayoutBoard(const SearchSetup& setup);

    // Places the tokens of a position of the setup.
    void Reset(const PackedPosition& position);

    // Both sides have at most MaxCompactTokens tokens, so RandomStep<true> may pick by table.
    bool IsCompact() const { return compact_; }
    static constexpr int Side(bool isAI) { return isAI ? 1 : 0; }

    // Bit n: the side's n-th token can be picked up.
    unsigned Movers(int side) const {
        return (uncovered_ >> (SideBits * side)) & sideLow_[static_cast<std::size_t>(side)];
    }
    // The side has a token it can pick up in its goal row.
    bool CanEnterGoal(int side) const {
        return (((uncovered_ & inGoalRow_) >> (SideBits * side)) &
                sideLow_[static_cast<std::size_t>(side)]) != 0;
    }
    // The side can cover the other side's last free token.
    bool HasPerfectGame(int side) const {
        // Enough covered tokens and at most two of theirs on top: most positions fail one
        // test. Both are taken without a branch between them, which would mispredict.
        const int covered = std::popcount(~uncovered_ & allTokens_);
        const unsigned candidate = static_cast<unsigned>(covered >= setup_->Width - 2) &
                                   static_cast<unsigned>(std::popcount(Movers(1 - side)) <= 2);
        return candidate != 0 && FindPerfectGameMove(*setup_, *this, side == 1).Token >= 0;
    }

    struct Pick {
        int Token = -1;  // none: the side has no step
        int To = 0;
    };
    // A random step of the side: a uniformly random token among those that can step
    // somewhere, then a uniformly random one of its steps onto a stack of at most two.
    // Compact: IsCompact() holds.
    template <bool Compact>
    Pick RandomStep(int side, SearchRandom& random) const;

    int SquareOf(int token) const { return square_[static_cast<std::size_t>(token)]; }
    // The square holds three tokens, or stands for "no neighbour".
    bool Blocked(int square) const { return ((full_ >> square) & 1U) != 0; }
    // Bit i: the square's i-th neighbour (NeighbourOf) holds at most two tokens.
    unsigned FreeNeighbours(int square) const;
    int NeighbourOf(int square, int i) const {
        return ring_[static_cast<std::size_t>(square)][static_cast<std::size_t>(i)];
    }

    // Moves a token of the side to move onto a square next to it, on top of the stack there.
    void Step(int token, int to, int side) {
        const auto t = static_cast<std::size_t>(token);
        const auto from = static_cast<std::size_t>(square_[t]);
        const auto onto = static_cast<std::size_t>(to);
        const int below = below_[t];
        top_[from] = static_cast<std::uint8_t>(below);
        --count_[from];
        full_ &= ~(std::uint64_t{1} << from);  // at most two are left
        uncovered_ |= 1U << below;
        const int under = top_[onto];
        uncovered_ &= ~(1U << under);
        below_[t] = static_cast<std::uint8_t>(under);
        top_[onto] = static_cast<std::uint8_t>(token);
        full_ |= static_cast<std::uint64_t>(++count_[onto] >= 3) << onto;
        square_[t] = static_cast<std::uint8_t>(to);
        const auto inRow =
            static_cast<std::uint32_t>((goalRows_[static_cast<std::size_t>(side)] >> onto) & 1U);
        inGoalRow_ = (inGoalRow_ & ~(1U << token)) | (inRow << token);
    }

    // What FindPerfectGameMove asks, in this board's token numbering.
    std::uint32_t SideMask(bool isAI) const {
        const int side = Side(isAI);
        return sideLow_[static_cast<std::size_t>(side)] << (SideBits * side);
    }
    int Below(int token) const {
        const int below = below_[static_cast<std::size_t>(token)];
        return below == None ? -1 : below;
    }
    int Square(int token) const { return SquareOf(token); }
    int Level(int token) const;
    bool IsMovable(int token) const { return ((uncovered_ >> token) & 1U) != 0; }
    // This board's number of the setup's k-th token.
    int TokenOfSetup(int k) const { return fromSetup_[static_cast<std::size_t>(k)]; }

private:
    // A uniformly random neighbour of the square for a draw uniform in [0, StepDraws); it may
    // hold a full stack (see Blocked).
    int StepFrom(int square, int draw) const {
        return steps_[static_cast<std::size_t>(square)][static_cast<std::size_t>(draw)];
    }
    // The n-th set bit of a mask of up to 16 bits: two byte lookups and a select, no loop.
    static int SelectToken(unsigned mask, int n) {
        const auto& select = Zelbar::Common::Detail::SelectInByte;
        const unsigned low = mask & 0xFFU;
        const int inLow = std::popcount(low);
        const int fromLow = select[low][static_cast<std::size_t>(n & 7)];
        const int fromHigh =
            8 + select[(mask >> 8) & 0xFFU][static_cast<std::size_t>((n - inLow) & 7)];
        return n < inLow ? fromLow : fromHigh;
    }

    static constexpr auto& kPick = PlayoutDetail::PickTable;
    static constexpr std::size_t kTokenSlots = 32;

    const SearchSetup* setup_;
    bool compact_ = false;
    std::uint32_t uncovered_ = 0;  // bit t: nothing stands on token t
    std::uint32_t inGoalRow_ = 0;  // bit t: token t stands in its side's goal row
    std::uint32_t allTokens_ = 0;
    std::uint64_t full_ = 0;  // squares holding three tokens; bit 63 for "no neighbour"
    std::array<std::uint32_t, 2> sideLow_{};
    std::array<std::uint64_t, 2> goalRows_{};
    std::array<std::uint8_t, kTokenSlots> square_{};
    std::array<std::uint8_t, kTokenSlots> below_{};
    std::array<std::uint8_t, 64> top_{};
    std::array<std::uint8_t, 64> count_{};
    std::array<std::uint8_t, kMaxSearchTokens> fromSetup_{};
    std::array<std::array<std::uint8_t, 8>, kMaxSearchSquares> ring_{};
    std::array<std::uint8_t, kMaxSearchSquares> ringSize_{};
    std::array<std::array<std::uint8_t, StepDraws>, kMaxSearchSquares> steps_{};
};

// Inline: the play-outs' inner loop, compiled with the instructions of its caller.
template <bool Compact>
[[gnu::always_inline]] inline PlayoutBoard::Pick PlayoutBoard::RandomStep(
    int side, SearchRandom& random) const {
    // Drawing again after a token without steps keeps the token uniform among those with
    // steps; drawing the step among all neighbours and, when that one is full, among the free
    // ones keeps the step uniform among the free.
    unsigned movers = Movers(side);
    while (movers != 0) {
        const std::uint64_t draw = random();
        const int n = ScaleDraw(draw, Compact ? TokenDraws : std::popcount(movers));
        const int mover =
            Compact ? kPick[movers][static_cast<std::size_t>(n)] : SelectToken(movers, n);
        const int token = mover + SideBits * side;
        const int from = SquareOf(token);
        const int to = StepFrom(from, ScaleDraw(draw >> 32, StepDraws));
        if (!Blocked(to)) {
            return {token, to};
        }
        if (const unsigned free = FreeNeighbours(from); free != 0) {
            const int i = ScaleDraw(random(), std::popcount(free));
            return {
                token,
                NeighbourOf(
                    from, Zelbar::Common::Detail::SelectInByte[free][static_cast<std::size_t>(i)])};
        }
        movers &= ~(1U << mover);
    }
    return {};
}

}  // namespace Zelbar::Match::Solo::AIs
