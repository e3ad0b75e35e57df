#include "Game/Rooms/RoomSettings.h"

#include <cstdint>

#include "Game/Common/DocumentMembers.h"
#include "Game/Rooms/RoomIdPicker.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
double NumberOf(const Store::Json& section, const char* key, double fallback) {
    const auto found = section.find(key);
    return found != section.end() && found->is_number() && found->get<double>() > 0
               ? found->get<double>()
               : fallback;
}

std::chrono::milliseconds SecondsOf(const Store::Json& section, const char* key,
                                    std::chrono::milliseconds fallback) {
    const auto seconds = NumberOf(section, key, static_cast<double>(fallback.count()) / 1000);
    return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}
}  // namespace

RoomSettings RoomSettings::Read(const Store::Json& section) {
    RoomSettings settings{
        Common::DocumentMembers::IntOf(section, "roomIdSpace", RoomIdPicker::DefaultSpace)};
    settings.maxOpenRoomsPerPlayer = Common::DocumentMembers::IntOf(
        section, "maxOpenRoomsPerPlayer", settings.maxOpenRoomsPerPlayer);
    settings.failedJoinsPerAccount =
        NumberOf(section, "failedJoinsPerAccount", settings.failedJoinsPerAccount);
    settings.failedJoinsPerAddress =
        NumberOf(section, "failedJoinsPerAddress", settings.failedJoinsPerAddress);
    settings.failedJoinPeriod =
        SecondsOf(section, "failedJoinPeriodSeconds", settings.failedJoinPeriod);
    settings.unstartedRoomLimit =
        SecondsOf(section, "unstartedRoomSeconds", settings.unstartedRoomLimit);
    settings.expiryInterval = std::chrono::milliseconds(Common::DocumentMembers::IntOf(
        section, "expiryIntervalMs", static_cast<int>(settings.expiryInterval.count())));
    return settings;
}

}  // namespace Zelbar::Backend::Game::Rooms
