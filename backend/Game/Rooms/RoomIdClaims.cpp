#include "Game/Rooms/RoomIdClaims.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/ServerTime.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
// Longer than any commit takes, short enough that an id whose room never came is soon free.
constexpr qint64 PendingRoomMs = 60'000;
}  // namespace

bool RoomIdClaims::Claim(const std::string& roomId, const std::string& matchId) {
    bool inUse = false;
    const auto refuseWhileOpen = [&](const std::optional<Store::Json>& before,
                                     const std::optional<Store::Json>&) {
        if (before && Holds(*before, roomId)) {
            inUse = true;
            throw Store::StoreError("already-exists", "room id " + roomId + " is in use");
        }
    };
    try {
        _store.Set({Common::Collections::RoomIds, roomId},
                   Store::Json{{"matchId", matchId}, {"claimedAt", Common::ServerTime::Now()}},
                   refuseWhileOpen);
    } catch (const Store::StoreError&) {
        if (!inUse) {
            throw;
        }
        return false;
    }
    return true;
}

bool RoomIdClaims::Holds(const Store::Json& claim, const std::string& roomId) {
    const auto matchId = Common::DocumentMembers::TextOf(claim, "matchId");
    if (_directory.IsOpenRoom(matchId, roomId)) {
        return true;
    }
    // The store may have to commit between a claim and its room (a batch full of new keys, or
    // a wait for another instance's lock), so a fresh claim's room may be on its way.
    const auto claimedAt = Common::ServerTime::TimeOf(claim.value("claimedAt", Store::Json()));
    return claimedAt && claimedAt->msecsTo(QDateTime::currentDateTimeUtc()) < PendingRoomMs &&
           !_store.Get({Common::Collections::Matches, matchId});
}

}  // namespace Zelbar::Backend::Game::Rooms
