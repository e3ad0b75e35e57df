#pragma once

#include "Access/AccessPolicy.h"
#include "Access/UsageAllowance.h"
#include "Game/Rooms/RoomDirectory.h"

namespace Zelbar::Backend::Game::Rooms {

// Clients' queries of the matches: a watcher finds a room by its id, and nothing else may be
// listed (open rooms' ids would be there for anyone to take). The answer is the room's current
// match, the one open room with that id, never a closed match that once had it. A lookup that
// finds no room counts as a guess, as a join that finds none does.
class RoomLookup {
public:
    RoomLookup(Store::DocumentStore& store, Access::AccountAndAddressAllowance& guesses)
        : _directory(store), _guesses(guesses) {}

    Access::QueryAnswer Answer(const std::string& caller, const std::string& address,
                               const Store::DocumentQuery& query);

private:
    RoomDirectory _directory;
    Access::AccountAndAddressAllowance& _guesses;
};

}  // namespace Zelbar::Backend::Game::Rooms
