/*
 * Builds the starting rows of two sides and adds them to a match. Place reads the board size from
 * the match and asks MakeToken for one token per column and side.
 */
#include "Match/StandardLayout.h"

namespace Zelbar::Match {

// The second side counts columns from the far end: at width 5 its token 1 stands in column 3.
TokenPtr StandardLayout::MakeToken(const LayoutSide& side, int index, int width, int depth) {
    auto token = std::make_shared<TokenEntity>();
    token->id = side.playerId + "-" + std::to_string(index);
    token->playerId = side.playerId;
    token->positionX = side.isFirst ? index : width - 1 - index;
    token->positionY = 0;
    token->positionZ = side.isFirst ? 0 : depth - 1;
    token->isOnGoal = false;
    token->height = side.height;
    token->jumpPower = side.jumpPower;
    token->moveType = side.moveType;
    return token;
}

void StandardLayout::Place(MatchEntity& match, const LayoutSide& a, const LayoutSide& b) {
    const int width = match.Width();
    const int depth = match.Depth();
    match.tokens.Reserve(match.tokens.size() + static_cast<std::size_t>(2 * width));
    for (int n = 0; n < width; ++n) {
        for (const LayoutSide* side : {&a, &b}) {
            auto token = MakeToken(*side, n, width, depth);
            // The key is copied out first, because reading token->id in the same call that moves
            // token could find an empty pointer.
            std::string key = token->id;
            match.tokens.Set(std::move(key), std::move(token));
        }
    }
}

}  // namespace Zelbar::Match
