/*
 * Decides races for a room id by checking the previous claim inside the store's own write.
 */
#include "Game/Rooms/RoomIdClaims.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Rooms {

bool RoomIdClaims::Claim(const std::string& roomId, const std::string& matchId) {
    bool inUse = false;
    const auto refuseWhileOpen = [&](const std::optional<Store::Json>& before,
                                     const std::optional<Store::Json>&) {
        // With no earlier claim, or one whose match is closed or was never stored, the write goes
        // ahead.
        if (before &&
            _directory.IsOpenRoom(Common::DocumentMembers::TextOf(*before, "matchId"), roomId)) {
            // Tells this refusal apart from other store errors, which are thrown on instead of
            // being reported as a taken id.
            inUse = true;
            throw Store::StoreError("already-exists", "room id " + roomId + " is in use");
        }
    };
    try {
        _store.Set({Common::Collections::RoomIds, roomId}, Store::Json{{"matchId", matchId}},
                   refuseWhileOpen);
    } catch (const Store::StoreError&) {
        if (!inUse) {
            throw;
        }
        return false;
    }
    return true;
}

}  // namespace Zelbar::Backend::Game::Rooms
