/*
 * Builds the parts of the private rooms from the "rooms" settings and connects them to the server:
 * creating and joining as functions, the lookup as an answerer of match queries, and expiry as a
 * repeated job. Joins and lookups share one count of missed room ids, so switching between them
 * gains no extra tries.
 */
#include "Game/Rooms/RoomArea.h"

#include "Access/UsageAllowance.h"
#include "Game/Common/GameCollections.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomExpiry.h"
#include "Game/Rooms/RoomLookup.h"
#include "Game/Rooms/RoomSettings.h"

namespace Zelbar::Backend::Game::Rooms {

// The room ids each account and address tried without finding a room, joins and lookups alike.
class RoomGuesses : public Access::AccountAndAddressAllowance {
public:
    explicit RoomGuesses(const RoomSettings& settings)
        : AccountAndAddressAllowance(
              {settings.failedJoinsPerAccount, 0, settings.failedJoinsPerAddress, 0},
              settings.failedJoinPeriod) {}
};

RoomArea::RoomArea(GameContext& context) {
    const auto settings = RoomSettings::Read(context.Section("rooms"));
    // Made first because the controller and the lookup keep to this one object by reference. It is
    // also declared first in the class, so it is destroyed after them.
    _guesses = std::make_unique<RoomGuesses>(settings);
    _rooms = std::make_unique<RoomController>(context.store, RoomIdPicker(settings.roomIdSpace),
                                              settings.maxOpenRoomsPerPlayer, *_guesses);
    _lookup = std::make_unique<RoomLookup>(context.store, *_guesses);
    _expiry =
        std::make_unique<RoomExpiry>(context.store, context.feed, settings.unstartedRoomLimit);
    context.functions.Register("v5_roomCreate",
                               [this](const Functions::Caller& caller, const Store::Json& params) {
                                   return _rooms->Create(caller, params);
                               });
    context.functions.Register("v3_roomJoin",
                               [this](const Functions::Caller& caller, const Store::Json& params) {
                                   return _rooms->Join(caller, params);
                               });
    context.policy.AddQueryAnswerer(Common::Collections::Matches,
                                    [this](const std::string& caller, const std::string& address,
                                           const Store::DocumentQuery& query) {
                                        return _lookup->Answer(caller, address, query);
                                    });
    // Like the callbacks above, this one keeps `this`, so the area must outlive its registrations.
    context.jobs.Schedule("room-expiry", settings.expiryInterval, [this] { _expiry->Run(); });
}

// Defined here because the header only declares the member types, and unique_ptr needs the
// complete type to delete its object.
RoomArea::~RoomArea() = default;

}  // namespace Zelbar::Backend::Game::Rooms
