/*
 * Looks up room matches in the store and closes the ones their creator left waiting. Nothing is
 * cached: each lookup reads the store again, and IsOpen decides for both ways of finding a room,
 * by room id or by match id.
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

// Closed matches keep their roomId, so several can share one id; the loop passes over them and
// returns the first open one.
std::optional<Store::StoredDocument> RoomDirectory::OpenRoom(const std::string& roomId) {
    for (auto& match :
         _store.Query({Common::Collections::Matches, {{{"roomId"}, roomId}}, std::nullopt})) {
        if (IsOpen(match.data)) {
            return std::move(match);
        }
    }
    return std::nullopt;
}

bool RoomDirectory::IsOpenRoom(const std::string& matchId, const std::string& roomId) {
    // A match that does not exist counts as not open, and an open one must also carry this very
    // room id.
    const auto match = _store.Get({Common::Collections::Matches, matchId});
    return match && IsOpen(*match) && Common::DocumentMembers::TextOf(*match, "roomId") == roomId;
}

bool RoomDirectory::IsOpen(const Store::Json& match) {
    return Common::DocumentMembers::TextOf(match, "type") == RoomType &&
           !Common::MatchDocuments::IsClosed(match);
}

void RoomDirectory::AbandonWaitingRoomsOf(const std::string& playerId) {
    // The nested path matches every room in which the player has an entry, joined or not.
    const auto rooms =
        _store.Query({Common::Collections::Matches,
                      {{{"type"}, RoomType}, {{"players", playerId, "playerId"}, playerId}},
                      std::nullopt});
    for (const auto& room : rooms) {
        const auto& players = room.data.value("players", Store::Json::object());
        // Only a room with a single entry is still waiting; a room with two players is left alone.
        if (players.size() == 1 && !Common::MatchDocuments::IsClosed(room.data)) {
            _store.Update({Common::Collections::Matches, room.id},
                          {{{"isInvalid"}, true}, {{"isEnded"}, true}}, Store::Unguarded());
        }
    }
}

}  // namespace Zelbar::Backend::Game::Rooms
