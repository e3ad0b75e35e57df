#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Push {

// Messages for a player reach every connection signed in as that player at the time; a
// player with none open gets nothing (messages are not queued).
class PushService {
public:
    using Sink = std::function<void(const std::string& text)>;
    using SinkId = std::uint64_t;

    static constexpr const char* OutboxCollection = "pushOutbox";

    SinkId Register(const std::string& playerId, Sink sink);
    void Unregister(SinkId id);
    // Sends {"op": "message", "message": message}; the number of connections it reached.
    int Deliver(const std::string& playerId, const Store::Json& message);

private:
    SinkId _nextId = 1;
    std::multimap<std::string, std::pair<SinkId, Sink>> _sinks;
    std::map<SinkId, std::string> _players;
};

}  // namespace Zelbar::Backend::Push
