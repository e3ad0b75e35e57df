/*
 * Keeps a sink for each registered connection and passes a player's messages to them. One map
 * finds the sinks by player, the other leads from an id back to its player, and Register and
 * Unregister must change both together. There is no lock, so calls must not overlap across
 * threads.
 */
#include "Push/PushService.h"

#include <vector>

namespace Zelbar::Backend::Push {

PushService::SinkId PushService::Register(const std::string& playerId, Sink sink) {
    const auto id = _nextId++;
    _sinks.emplace(playerId, std::pair(id, std::move(sink)));
    _players[id] = playerId;
    return id;
}

void PushService::Unregister(SinkId id) {
    const auto player = _players.find(id);
    if (player == _players.end()) {
        return;
    }
    // A player may have several sinks, so the id picks the right one; erasing it ends the
    // iterator's life, hence the break.
    const auto [first, last] = _sinks.equal_range(player->second);
    for (auto it = first; it != last; ++it) {
        if (it->second.first == id) {
            _sinks.erase(it);
            break;
        }
    }
    _players.erase(player);
}

int PushService::Deliver(const std::string& playerId, const Store::Json& message) {
    const auto text = Store::Json{{"op", "message"}, {"message", message}}.dump();
    // A sink may close its connection (and unregister) while being told.
    std::vector<Sink> sinks;
    const auto [first, last] = _sinks.equal_range(playerId);
    for (auto it = first; it != last; ++it) {
        sinks.push_back(it->second.second);
    }
    // The copies are called even if an earlier sink has just unregistered a later one, so a sink
    // must bear one more call after its removal.
    for (const auto& sink : sinks) {
        sink(text);
    }
    return static_cast<int>(sinks.size());
}

}  // namespace Zelbar::Backend::Push
