/*
 * Answers a client's query of the matches by taking the room id out of its filters, fetching that
 * one open room and running the query over it. A caller out of guesses is refused before the
 * fetch.
 */
#include "Game/Rooms/RoomLookup.h"

#include "Store/QueryEvaluator.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
// The pointer returned leads into the query's own filter and is valid only as long as the query.
const Store::Json* RoomIdFilter(const Store::DocumentQuery& query) {
    for (const auto& filter : query.filters) {
        if (filter.field == std::vector<std::string>{"roomId"} && filter.value.is_string()) {
            return &filter.value;
        }
    }
    return nullptr;
}
}  // namespace

Access::QueryAnswer RoomLookup::Answer(const std::string& caller, const std::string& address,
                                       const Store::DocumentQuery& query) {
    const auto* roomId = RoomIdFilter(query);
    if (roomId == nullptr) {
        return Access::Denial{"permission-denied",
                              "matches are found by their id, rooms by their room id"};
    }
    if (!_guesses.Allows(caller, address)) {
        return Access::Denial{"rate-limited",
                              "too many room ids tried without a room; wait a few minutes"};
    }
    std::vector<Store::StoredDocument> found;
    if (auto room = _directory.CurrentRoom(roomId->get<std::string>())) {
        found.push_back(std::move(*room));
    }
    // The query's other filters and its ordering still apply to the one room.
    found = Store::QueryEvaluator::Evaluate(query, std::move(found));
    // Tested after the filters, so an open room that another filter rules out costs a guess too.
    if (found.empty()) {
        _guesses.Take(caller, address);
    }
    return found;
}

}  // namespace Zelbar::Backend::Game::Rooms
