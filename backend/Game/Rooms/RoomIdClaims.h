#pragma once

#include <string>

#include "Game/Rooms/RoomDirectory.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

// A room id is claimed by writing its document "roomIds/<id>" ({"matchId"}). The store
// serialises the writers of one document, across instances too, and the write is refused
// while the room named there is still open: of two rooms created at once, only one gets the
// id. A claim stays until a later one replaces it, once its room has closed.
class RoomIdClaims {
public:
    explicit RoomIdClaims(Store::DocumentStore& store) : _store(store), _directory(store) {}

    // Claims the id for the match, in the store's open batch (so it commits with the match
    // written after it); false when an open room holds it.
    bool Claim(const std::string& roomId, const std::string& matchId);

private:
    Store::DocumentStore& _store;
    RoomDirectory _directory;
};

}  // namespace Zelbar::Backend::Game::Rooms
