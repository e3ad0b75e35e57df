#pragma once

#include <optional>
#include <string>

#include "Game/Creation/DiceMix.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rooms {

// The rules a room's creator chose, checked. "first" is the side that moves first.
struct RoomRulesEntity {
    static constexpr int MinTimeLimit = 10;
    static constexpr int MaxTimeLimit = 3600;

    std::string boardType;
    std::optional<bool> isFirst;  // the creator moves first; none: drawn at random
    int timeLimit = 0;
    int numberOfObstacles = 0;
    bool isSymmetricObstacles = true;
    Creation::DiceMix firstDice;
    Creation::DiceMix secondDice;

    // The parameters of "v5_roomCreate"; fails with "invalid-argument" naming the fault.
    static RoomRulesEntity Read(const Store::Json& parameters);
};

}  // namespace Zelbar::Backend::Game::Rooms
