#pragma once

#include <random>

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
    RoomController(Store::DocumentStore& store, RoomIdPicker picker)
        : _store(store),
          _directory(store),
          _claims(store),
          _picker(picker),
          _rng(std::random_device{}()) {}

    Functions::FunctionResult Create(const Functions::Caller& caller,
                                     const Store::Json& parameters);
    Functions::FunctionResult Join(const Functions::Caller& caller, const Store::Json& parameters);

private:
    // Adds the joiner's entry and tokens to the room's match.
    void Seat(const Store::StoredDocument& room, const std::string& playerId,
              const Creation::SeatChoices& choices);

    Store::DocumentStore& _store;
    RoomDirectory _directory;
    RoomIdClaims _claims;
    RoomIdPicker _picker;
    std::mt19937 _rng;
};

}  // namespace Zelbar::Backend::Game::Rooms
