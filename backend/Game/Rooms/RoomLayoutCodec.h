#pragma once

#include "Game/Creation/LayoutPlan.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rooms {

// A room's match keeps its planned dice under "roomLayout" ({"firstDice": [...],
// "secondDice": [...]}, each die {"height", "jumpPower"}), so that the joiner's tokens, placed
// later, follow the creator's rules. Clients ignore the member.
class RoomLayoutCodec {
public:
    static constexpr const char* Member = "roomLayout";

    static Store::Json ToJson(const Creation::LayoutPlan& plan);
    // The plan's dice on the match's board (no obstacles: those are on the match already).
    static Creation::LayoutPlan FromMatch(const Store::Json& match);
};

}  // namespace Zelbar::Backend::Game::Rooms
