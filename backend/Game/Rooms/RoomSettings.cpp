/*
 * Fills the rooms settings from one JSON section, passing each default as the fallback for its
 * key.
 */
#include "Game/Rooms/RoomSettings.h"

#include <cstdint>

#include "Game/Common/DocumentMembers.h"
#include "Game/Rooms/RoomIdPicker.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
using Members = Common::DocumentMembers;

std::chrono::milliseconds SecondsOf(const Store::Json& section, const char* key,
                                    std::chrono::milliseconds fallback) {
    const auto seconds =
        Members::PositiveNumberOf(section, key, static_cast<double>(fallback.count()) / 1000);
    return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}
}  // namespace

RoomSettings RoomSettings::Read(const Store::Json& section) {
    // roomIdSpace has no default in the struct, so it is set here; the other members start from
    // theirs.
    RoomSettings settings{Members::IntOf(section, "roomIdSpace", RoomIdPicker::DefaultSpace)};
    settings.maxOpenRoomsPerPlayer =
        Members::IntOf(section, "maxOpenRoomsPerPlayer", settings.maxOpenRoomsPerPlayer);
    settings.failedJoinsPerAccount =
        Members::PositiveNumberOf(section, "failedJoinsPerAccount", settings.failedJoinsPerAccount);
    settings.failedJoinsPerAddress =
        Members::PositiveNumberOf(section, "failedJoinsPerAddress", settings.failedJoinsPerAddress);
    settings.failedJoinPeriod =
        SecondsOf(section, "failedJoinPeriodSeconds", settings.failedJoinPeriod);
    settings.unstartedRoomLimit =
        SecondsOf(section, "unstartedRoomSeconds", settings.unstartedRoomLimit);
    // Read in milliseconds, unlike the two periods above.
    settings.expiryInterval = std::chrono::milliseconds(Members::IntOf(
        section, "expiryIntervalMs", static_cast<int>(settings.expiryInterval.count())));
    return settings;
}

}  // namespace Zelbar::Backend::Game::Rooms
