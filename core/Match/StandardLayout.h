#pragma once

#include <optional>
#include <string>

#include "Match/MatchEntity.h"

namespace Zelbar::Match {

// One side of the standard starting layout and the dice it plays with.
struct LayoutSide {
    std::string playerId;
    bool isFirst = false;
    std::optional<std::string> moveType;
    int height = 1;
    int jumpPower = 3;
};

// The standard starting layout: token n of the first player at column n, row 0; token n of the
// second player at column C - 1 - n, row R - 1; every token at level 0.
class StandardLayout {
public:
    static TokenPtr MakeToken(const LayoutSide& side, int index, int width, int depth);
    // Adds both sides' tokens to match.tokens, interleaved: a's token n, then b's token n.
    static void Place(MatchEntity& match, const LayoutSide& a, const LayoutSide& b);
};

}  // namespace Zelbar::Match
