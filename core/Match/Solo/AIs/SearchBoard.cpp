/*
 * Turns a match into the compact form the search works on and rejects what that form cannot hold.
 * MakeSearchSetup collects what stays fixed during a search, PackPosition encodes where the tokens
 * stand, and a SearchBoard is built from the two. They are tied together by token numbers: the
 * k-th token in the order of the token map is number k throughout, so both functions must walk a
 * map with the same ids.
 */
#include "Match/Solo/AIs/SearchBoard.h"

#include <bit>

#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

using Zelbar::Common::InvalidOperationError;

namespace {

// Reports a failed condition as an InvalidOperationError, so callers get either a complete result
// or an exception.
void Require(bool condition, const std::string& what) {
    if (!condition) {
        throw InvalidOperationError("The search cannot represent this position: " + what);
    }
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
    // Numbers the sides by who plays first, unlike the index used for SideTokens below, where 1 is
    // the AI in either case.
    setup.AiSide = ai.FirstPlayerId == ai.AiId ? 0 : 1;
    Match::Position root(ai.Width, ai.Depth);
    int k = 0;
    for (const auto& [id, token] : tokens) {
        Require(token->playerId == ai.AiId || token->playerId == ai.PlayerId,
                "token \"" + id + "\" belongs to neither side");
        const bool isAI = token->playerId == ai.AiId;
        if (isAI) {
            // Bit k marks the k-th token as the AI's: token 3 adds 8 to the mask.
            setup.AiTokens = static_cast<std::uint16_t>(setup.AiTokens | (1U << k));
        }
        const std::size_t side = isAI ? 1 : 0;
        setup.TokenGoalRow[static_cast<std::size_t>(k)] =
            static_cast<std::int8_t>(setup.GoalRow(isAI));
        setup.SideTokens[side][static_cast<std::size_t>(setup.NumSideTokens[side]++)] =
            static_cast<std::int8_t>(k);
        Match::Position::Element element;
        element.Side = isAI ? setup.AiSide : 1 - setup.AiSide;
        // Tokens are added in map order, which makes the root's token numbers equal to k.
        root.AddToken(element);
        ++k;
    }
    root.Seal(setup.AiSide);
    setup.Root = std::move(root);
    for (int x = 0; x < setup.Width; ++x) {
        for (int z = 0; z < setup.Depth; ++z) {
            // Column and Row undo this numbering: with a depth of 6, square 15 is column 2, row 3.
            const auto square = static_cast<std::size_t>(x * setup.Depth + z);
            setup.Column[square] = static_cast<std::int8_t>(x);
            setup.Row[square] = static_cast<std::int8_t>(z);
        }
    }
    return setup;
}

// The tokens give the cells, while the tokens map serves only as a cross-check. The tokens must be
// those the setup was made from, since entry k is read as the setup's k-th token.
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
        // Has to precede the shift by y below, which needs a level within range.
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
            // Adding one to an unbroken run of low bits clears them all: 0b011 & 0b100 is 0 and
            // passes, whereas 0b101 & 0b110 leaves 0b100, a token above an empty level. An empty
            // square gives 0 and passes as well.
            const unsigned seen = levelsSeen[static_cast<std::size_t>(x * setup.Depth + z)];
            // Levels 0 .. n-1 all taken, and nothing on the square but these tokens.
            Require((seen & (seen + 1)) == 0, "a gap in a stack");
            // Anything in the map's stack that is not one of the tokens makes its size exceed the
            // number of levels seen.
            Require(column[static_cast<std::size_t>(z)].size() ==
                        static_cast<std::size_t>(std::popcount(seen)),
                    "obstacles on the board");
        }
    }
    return position;
}

// Starts from the setup's root, which knows the tokens' sides, and lets Reset put them in place.
// The setup is kept by address and must outlive the board.
SearchBoard::SearchBoard(const SearchSetup& setup, const PackedPosition& position)
    : setup_(&setup), position_(*setup.Root) {
    Reset(position);
}

}  // namespace Zelbar::Match::Solo::AIs
