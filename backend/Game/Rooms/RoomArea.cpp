#include "Game/Rooms/RoomArea.h"

namespace Zelbar::Backend::Game::Rooms {

RoomArea::RoomArea(GameContext& context) : _context(context) {}

}  // namespace Zelbar::Backend::Game::Rooms
