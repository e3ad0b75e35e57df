/*
 * Keeps the controller behind a pointer to a forward-declared class, so users of this header do
 * not include its dependencies.
 */
#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Rooms {

class RoomController;

// Private rooms ("v5_roomCreate", "v3_roomJoin").
class RoomArea {
public:
    explicit RoomArea(GameContext& context);
    ~RoomArea();

private:
    std::unique_ptr<RoomController> _rooms;
};

}  // namespace Zelbar::Backend::Game::Rooms
