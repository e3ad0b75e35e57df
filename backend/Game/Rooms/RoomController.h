#pragma once

#include <random>

#include "Access/UsageAllowance.h"
#include "Functions/FunctionRegistry.h"
#include "Game/Creation/SeatChoices.h"
#include "Game/Rooms/RoomDirectory.h"
#include "Game/Rooms/RoomIdClaims.h"
#include "Game/Rooms/RoomIdPicker.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

// "v5_roomCreate" makes a room match holding its creator; "v3_roomJoin" seats the second
// player in it.
class RoomController {
public:
    // `guesses` counts the room ids a caller tried without finding a room to join.
    RoomController(Store::DocumentStore& store, RoomIdPicker picker, int maxOpenRooms,
                   Access::AccountAndAddressAllowance& guesses)
        : _store(store),
          _directory(store),
          _claims(store),
          _picker(picker),
          _maxOpenRooms(maxOpenRooms),
          _guesses(guesses),
          _rng(std::random_device{}()) {}

    Functions::FunctionResult Create(const Functions::Caller& caller,
                                     const Store::Json& parameters);
    Functions::FunctionResult Join(const Functions::Caller& caller, const Store::Json& parameters);

private:
    // Adds the joiner's entry and tokens to the room's match.
    void Seat(const Store::StoredDocument& room, const std::string& playerId,
              const Creation::SeatChoices& choices);
    // Refuses a player who holds as many open rooms as one may.
    void CheckOpenRooms(const std::string& playerId);
    // The answer to a join that found no room to join, counted as a guess.
    std::string Missed(const Functions::Caller& caller);

    Store::DocumentStore& _store;
    RoomDirectory _directory;
    RoomIdClaims _claims;
    RoomIdPicker _picker;
    int _maxOpenRooms;
    Access::AccountAndAddressAllowance& _guesses;
    std::mt19937 _rng;
};

}  // namespace Zelbar::Backend::Game::Rooms
