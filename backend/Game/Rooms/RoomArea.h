#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Rooms {

// Private rooms ("v5_roomCreate", "v3_roomJoin").
class RoomArea {
public:
    explicit RoomArea(GameContext& context);

private:
    GameContext& _context;
};

}  // namespace Zelbar::Backend::Game::Rooms
