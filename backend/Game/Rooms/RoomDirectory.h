#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

// Finds room matches by their room id; a room is open while its match is not closed.
class RoomDirectory {
public:
    explicit RoomDirectory(Store::DocumentStore& store) : _store(store) {}

    std::optional<Store::StoredDocument> OpenRoom(const std::string& roomId);
    // The open room with this id, found through the id's claim (one read) and, for rooms
    // stored before there were claims, the query.
    std::optional<Store::StoredDocument> CurrentRoom(const std::string& roomId);
    // The open rooms the player is in, as creator or joiner.
    int OpenRoomsOf(const std::string& playerId);
    bool IsTaken(const std::string& roomId) { return OpenRoom(roomId).has_value(); }
    // Whether the match is an open room with this id.
    bool IsOpenRoom(const std::string& matchId, const std::string& roomId);
    // Rooms the player made that nobody joined: the creator has left them (a new room replaces
    // them), so they are marked invalid and their ids become free.
    void AbandonWaitingRoomsOf(const std::string& playerId);

private:
    static bool IsOpen(const Store::Json& match);
    // The player's rooms not marked ended.
    std::vector<Store::StoredDocument> RoomsOf(const std::string& playerId);

    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Game::Rooms
