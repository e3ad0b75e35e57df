#pragma once

#include <QDateTime>
#include <chrono>
#include <map>
#include <string>

#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

// Closes rooms that never see a move: a room nobody joined, or joined and never played, holds
// its id (and a place among its players' open rooms) until it closes. Such a room is marked
// `isInvalid` and `isEnded` once `limit` has passed since it was created or, if later, joined.
// Each instance keeps the open rooms without moves from the change feed (every instance's
// changes reach it), so a run reads only the rooms that are due.
class RoomExpiry {
public:
    RoomExpiry(Store::DocumentStore& store, Store::ChangeFeed& feed,
               std::chrono::milliseconds limit);

    // Closes the rooms that are due; the first run on an instance reads the open rooms once.
    void Run();

private:
    void OnChange(const Store::DocumentChange& change);
    void Note(const std::string& matchId, const Store::Json& match);
    // Marks the room closed unless a move, a join or a close came first; false when it did.
    bool Close(const std::string& matchId);

    Store::DocumentStore& _store;
    std::chrono::milliseconds _limit;
    std::map<std::string, QDateTime> _due;
    bool _loaded = false;
};

}  // namespace Zelbar::Backend::Game::Rooms
