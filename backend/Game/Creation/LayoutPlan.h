#pragma once

#include <string>
#include <vector>

#include "Match/Common/MatchUtil.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Backend::Game::Creation {

// How a die stands and climbs.
struct DiceShape {
    int height = 1;
    int jumpPower = 3;

    static DiceShape Of(Match::DiceKind kind);
    bool operator==(const DiceShape&) const = default;
};

struct Square {
    int x = 0;
    int z = 0;
    bool operator==(const Square&) const = default;
};

// A starting position before the players are known: each side's dice by token index (token n
// of the first mover stands on column n of row 0, the second mover's token n on column C-1-n of
// the last row) and the obstacles' squares.
struct LayoutPlan {
    std::string boardType{Match::Common::MatchUtil::SmallBoardType};
    std::vector<DiceShape> firstDice;
    std::vector<DiceShape> secondDice;
    std::vector<Square> obstacles;

    // Ordinary dice on both sides, no obstacles.
    static LayoutPlan Standard(const std::string& boardType);
};

}  // namespace Zelbar::Backend::Game::Creation
