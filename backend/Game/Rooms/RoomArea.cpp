/*
 * Builds the room controller from the settings and exposes its two operations as named functions,
 * which pass the caller and parameters straight through.
 */
#include "Game/Rooms/RoomArea.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Rooms/RoomController.h"

namespace Zelbar::Backend::Game::Rooms {

RoomArea::RoomArea(GameContext& context) {
    // "roomIdSpace" narrows the ids in use (tests of exhaustion); all five digits by default.
    const int space = Common::DocumentMembers::IntOf(context.Section("rooms"), "roomIdSpace",
                                                     RoomIdPicker::DefaultSpace);
    // Created before the registrations because both handlers go through _rooms, and after reading
    // the setting because the picker takes its size.
    _rooms = std::make_unique<RoomController>(context.store, RoomIdPicker(space));
    context.functions.Register("v5_roomCreate",
                               [this](const Functions::Caller& caller, const Store::Json& params) {
                                   return _rooms->Create(caller, params);
                               });
    context.functions.Register("v3_roomJoin",
                               [this](const Functions::Caller& caller, const Store::Json& params) {
                                   return _rooms->Join(caller, params);
                               });
}

// Defined here, where RoomController is a complete type, as unique_ptr needs that to delete it.
RoomArea::~RoomArea() = default;

}  // namespace Zelbar::Backend::Game::Rooms
