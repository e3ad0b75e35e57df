#pragma once

#include <string>

#include "Game/Rooms/RoomDirectory.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

// A room id is claimed by writing its document "roomIds/<id>" ({"matchId", "claimedAt"}). The
// store serialises the writers of one document, across instances too, and the write is
// refused while the room named there is still open, or not yet stored and claimed within the
// last minute: of two rooms created at once, only one gets the id. A claim stays until a later
// one replaces it, once its room has closed.
class RoomIdClaims {
public:
    explicit RoomIdClaims(Store::DocumentStore& store) : _store(store), _directory(store) {}

    // Claims the id for the match, written next (usually in the same commit); false when
    // another room holds it.
    bool Claim(const std::string& roomId, const std::string& matchId);

private:
    // Whether the claim still holds the id for its room.
    bool Holds(const Store::Json& claim, const std::string& roomId);

    Store::DocumentStore& _store;
    RoomDirectory _directory;
};

}  // namespace Zelbar::Backend::Game::Rooms
