#pragma once

#include <chrono>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rooms {

// The rooms area's settings ("game.rooms" in the settings file).
struct RoomSettings {
    int roomIdSpace;
    // Rooms one player may hold open at once, as creator or joiner.
    int maxOpenRoomsPerPlayer = 3;
    // Room ids tried without finding a room to join or watch, per account and per address,
    // before further tries are refused for a while (each a burst, then that many per period).
    double failedJoinsPerAccount = 10;
    double failedJoinsPerAddress = 30;
    std::chrono::milliseconds failedJoinPeriod{600'000};
    // A room in which no move has been made this long after it was created (or joined) closes.
    std::chrono::milliseconds unstartedRoomLimit{600'000};
    std::chrono::milliseconds expiryInterval{5'000};

    static RoomSettings Read(const Store::Json& section);
};

}  // namespace Zelbar::Backend::Game::Rooms
