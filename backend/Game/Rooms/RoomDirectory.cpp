/*
 * Finds rooms by reading the matches collection and keeps no state besides the store. The queries
 * narrow by id, type, player or the ended mark, and each result is then tested in memory with
 * IsOpen or IsClosed before it counts as open.
 */
#include "Game/Rooms/RoomDirectory.h"

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
const std::string RoomType(Zelbar::Common::Constants::RoomMatchType);
}

std::optional<Store::StoredDocument> RoomDirectory::OpenRoom(const std::string& roomId) {
    for (auto& match :
         _store.Query({Common::Collections::Matches, {{{"roomId"}, roomId}}, std::nullopt})) {
        // An id is given out again after its room closes, so the query can return closed matches
        // as well; they are passed over.
        if (IsOpen(match.data)) {
            return std::move(match);
        }
    }
    return std::nullopt;
}

std::optional<Store::StoredDocument> RoomDirectory::CurrentRoom(const std::string& roomId) {
    const auto claim = _store.Get({Common::Collections::RoomIds, roomId});
    if (claim) {
        const auto matchId = Common::DocumentMembers::TextOf(*claim, "matchId");
        auto match =
            matchId.empty() ? std::nullopt : _store.Get({Common::Collections::Matches, matchId});
        // A claim outlives its room, so the match it names must still be open and carry this id. A
        // missing, closed or different match leads to the query below.
        if (match && IsOpen(*match) &&
            Common::DocumentMembers::TextOf(*match, "roomId") == roomId) {
            return Store::StoredDocument{matchId, std::move(*match)};
        }
    }
    return OpenRoom(roomId);
}

std::vector<Store::StoredDocument> RoomDirectory::RoomsOf(const std::string& playerId) {
    // Only those not ended: a player's history of rooms grows without bound.
    return _store.Query({Common::Collections::Matches,
                         {{{"type"}, RoomType},
                          {{"isEnded"}, false},
                          {{"players", playerId, "playerId"}, playerId}},
                         std::nullopt});
}

int RoomDirectory::OpenRoomsOf(const std::string& playerId) {
    int open = 0;
    for (const auto& room : RoomsOf(playerId)) {
        // RoomsOf leaves out ended matches but does not ask IsClosed, so the test is still needed
        // here.
        open += Common::MatchDocuments::IsClosed(room.data) ? 0 : 1;
    }
    return open;
}

bool RoomDirectory::IsOpenRoom(const std::string& matchId, const std::string& roomId) {
    const auto match = _store.Get({Common::Collections::Matches, matchId});
    return match && IsOpen(*match) && Common::DocumentMembers::TextOf(*match, "roomId") == roomId;
}

bool RoomDirectory::IsOpen(const Store::Json& match) {
    return Common::DocumentMembers::TextOf(match, "type") == RoomType &&
           !Common::MatchDocuments::IsClosed(match);
}

void RoomDirectory::AbandonWaitingRoomsOf(const std::string& playerId) {
    for (const auto& room : RoomsOf(playerId)) {
        const auto& players = room.data.value("players", Store::Json::object());
        // A single player is the one RoomsOf searched for, waiting alone. A room with two players
        // stays open, whoever made it.
        if (players.size() == 1 && !Common::MatchDocuments::IsClosed(room.data)) {
            _store.Update({Common::Collections::Matches, room.id},
                          {{{"isInvalid"}, true}, {{"isEnded"}, true}}, Store::Unguarded());
        }
    }
}

}  // namespace Zelbar::Backend::Game::Rooms
