#include "Match/Solo/AIs/SearchBoard.h"

#include <bit>
#include <cstdlib>

#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

using Zelbar::Common::InvalidOperationError;

namespace {

// (column, row) steps of the ring, in the order of its bits.
constexpr std::array<std::array<int, 2>, 8> kRing = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

void Require(bool condition, const std::string& what) {
    if (!condition) {
        throw InvalidOperationError("The search cannot represent this position: " + what);
    }
}

bool HasBit(std::uint16_t mask, int bit) {
    return ((mask >> bit) & 1U) != 0;
}

}  // namespace

SearchSetup MakeSearchSetup(const AIable& ai, const Tokens& tokens) {
    Require(ai.Width > 0 && ai.Depth > 0 && ai.Width * ai.Depth <= kMaxSearchSquares,
            "board too large");
    Require(tokens.size() <= kMaxSearchTokens, "too many tokens");
    SearchSetup setup;
    setup.Width = ai.Width;
    setup.Depth = ai.Depth;
    setup.NumTokens = static_cast<int>(tokens.size());
    setup.AiGoalZ = ai.AiGoalZPosition;
    setup.PlayerGoalZ = ai.PlayerGoalZPosition;
    setup.AiSide = ai.FirstPlayerId == ai.AiId ? 0 : 1;
    Match::Position root(ai.Width, ai.Depth);
    int k = 0;
    for (const auto& [id, token] : tokens) {
        Require(token->playerId == ai.AiId || token->playerId == ai.PlayerId,
                "token \"" + id + "\" belongs to neither side");
        const bool isAI = token->playerId == ai.AiId;
        if (isAI) {
            setup.AiTokens = static_cast<std::uint16_t>(setup.AiTokens | (1U << k));
        }
        const std::size_t side = isAI ? 1 : 0;
        setup.TokenGoalRow[static_cast<std::size_t>(k)] =
            static_cast<std::int8_t>(setup.GoalRow(isAI));
        setup.SideTokens[side][static_cast<std::size_t>(setup.NumSideTokens[side]++)] =
            static_cast<std::int8_t>(k);
        Match::Position::Element element;
        element.Side = isAI ? setup.AiSide : 1 - setup.AiSide;
        root.AddToken(element);
        ++k;
    }
    root.Seal(setup.AiSide);
    setup.Root = std::move(root);
    for (int x = 0; x < setup.Width; ++x) {
        for (int z = 0; z < setup.Depth; ++z) {
            const auto square = static_cast<std::size_t>(x * setup.Depth + z);
            setup.Column[square] = static_cast<std::int8_t>(x);
            setup.Row[square] = static_cast<std::int8_t>(z);
            for (std::size_t slot = 0; slot < kRing.size(); ++slot) {
                const int nx = x + kRing[slot][0];
                const int nz = z + kRing[slot][1];
                if (nx >= 0 && nx < setup.Width && nz >= 0 && nz < setup.Depth) {
                    setup.RingInside[square] =
                        static_cast<std::uint8_t>(setup.RingInside[square] | (1U << slot));
                }
            }
        }
    }
    for (std::size_t slot = 0; slot < kRing.size(); ++slot) {
        setup.RingOffset[slot] = kRing[slot][0] * setup.Depth + kRing[slot][1];
    }
    return setup;
}

PackedPosition PackPosition(const SearchSetup& setup, const Tokens& tokens,
                            const TokensMap& tokensMap) {
    Require(static_cast<int>(tokensMap.size()) == setup.Width, "tokens map of another width");
    PackedPosition position{};
    std::array<std::uint8_t, kMaxSearchSquares> levelsSeen{};  // bit L: some token at level L
    std::size_t k = 0;
    for (const auto& [id, token] : tokens) {
        const int x = token->positionX;
        const int z = token->positionZ;
        const int y = token->positionY;
        Require(token->height == 1, "token \"" + id + "\" is not an ordinary die");
        Require(x >= 0 && x < setup.Width && z >= 0 && z < setup.Depth, "token off the board");
        Require(y >= 0 && y <= kMaxSearchLevel, "stack too high");
        const int square = x * setup.Depth + z;
        auto& seen = levelsSeen[static_cast<std::size_t>(square)];
        Require((seen & (1U << y)) == 0, "two tokens at one level");
        seen = static_cast<std::uint8_t>(seen | (1U << y));
        position[k++] = PackCell(square, y);
    }
    for (int x = 0; x < setup.Width; ++x) {
        const auto& column = tokensMap[static_cast<std::size_t>(x)];
        Require(static_cast<int>(column.size()) == setup.Depth, "tokens map of another depth");
        for (int z = 0; z < setup.Depth; ++z) {
            const unsigned seen = levelsSeen[static_cast<std::size_t>(x * setup.Depth + z)];
            // Levels 0 .. n-1 all taken, and nothing on the square but these tokens.
            Require((seen & (seen + 1)) == 0, "a gap in a stack");
            Require(column[static_cast<std::size_t>(z)].size() ==
                        static_cast<std::size_t>(std::popcount(seen)),
                    "obstacles on the board");
        }
    }
    return position;
}

SearchBoard::SearchBoard(const SearchSetup& setup, const PackedPosition& position)
    : setup_(&setup), position_(*setup.Root) {
    Reset(position);
}

bool SearchBoard::IsAdjacent(int to, int from) const {
    const int a = Square(to);
    const int b = Square(from);
    return a != b && std::abs(setup_->Column[a] - setup_->Column[b]) <= 1 &&
           std::abs(setup_->Row[a] - setup_->Row[b]) <= 1 && Level(to) != 2;
}

SearchMove SearchBoard::FindPerfectGameMove(bool isAI) const {
    const std::uint16_t mine = setup_->SideMask(isAI);
    const std::uint16_t theirs = setup_->SideMask(!isAI);
    std::uint16_t covered = 0;
    std::uint16_t candidates = 0;  // mine that stand directly on none of theirs
    const std::int8_t* side = setup_->TokensOf(isAI);
    for (int i = 0; i < setup_->NumTokensOf(isAI); ++i) {
        const int m = side[i];
        int below = position_.Below(m);
        if (below < 0 || HasBit(mine, below)) {
            candidates = static_cast<std::uint16_t>(candidates | (1U << m));
        }
        for (; below >= 0; below = position_.Below(below)) {
            if (HasBit(theirs, below)) {
                covered = static_cast<std::uint16_t>(covered | (1U << below));
            }
        }
    }
    if (CountBits(covered) < setup_->Width - 2) {
        return {};
    }
    const auto free = static_cast<std::uint16_t>(theirs & ~covered);
    int target = -1;
    const int numFree = CountBits(free);
    if (numFree == 1) {
        target = std::countr_zero(free);
    } else if (numFree == 2) {
        const int first = std::countr_zero(free);
        const int second = std::countr_zero(static_cast<std::uint16_t>(free & (free - 1)));
        if (position_.Below(first) == second) {
            target = first;
        } else if (position_.Below(second) == first) {
            target = second;
        }
    }
    if (target < 0) {
        return {};
    }
    for (int i = 0; i < setup_->NumTokensOf(isAI); ++i) {
        const int m = side[i];
        if (HasBit(candidates, m) && IsMovable(m) && IsAdjacent(target, m)) {
            return {static_cast<std::int8_t>(m), static_cast<std::int8_t>(Square(target)),
                    static_cast<std::int8_t>(Level(target) + 1), SearchMoveKind::PerfectGame};
        }
    }
    return {};
}

}  // namespace Zelbar::Match::Solo::AIs
