#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Rooms {

class RoomController;
class RoomExpiry;
class RoomLookup;
class RoomGuesses;

// Private rooms ("v5_roomCreate", "v3_roomJoin"), the lookup of a room by its id, and the
// closing of rooms that never see a move.
class RoomArea {
public:
    explicit RoomArea(GameContext& context);
    ~RoomArea();

private:
    std::unique_ptr<RoomGuesses> _guesses;
    std::unique_ptr<RoomController> _rooms;
    std::unique_ptr<RoomLookup> _lookup;
    std::unique_ptr<RoomExpiry> _expiry;
};

}  // namespace Zelbar::Backend::Game::Rooms
