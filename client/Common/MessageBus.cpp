#include "Common/MessageBus.h"

#include <vector>

namespace Zelbar::Common {

MessageBus& MessageBus::Default() {
    static MessageBus bus;
    return bus;
}

int MessageBus::SubscriberCount(std::type_index key) const {
    const auto found = _handlers.find(key);
    return found == _handlers.end() ? 0 : static_cast<int>(found->second.size());
}

void MessageBus::Dispatch(std::type_index key, const void* message) {
    const auto found = _handlers.find(key);
    if (found == _handlers.end()) {
        return;
    }
    // Handlers may subscribe or unsubscribe while we deliver; walk a snapshot of the ids and
    // skip the ones that left in the meantime.
    std::vector<quint64> ids;
    for (const auto& [id, handler] : found->second) {
        ids.push_back(id);
    }
    for (const auto id : ids) {
        auto& handlers = _handlers[key];
        const auto handler = handlers.find(id);
        if (handler != handlers.end()) {
            auto copy = handler->second;
            copy(message);
        }
    }
}

void MessageBus::Unsubscribe(std::type_index key, quint64 id) {
    const auto found = _handlers.find(key);
    if (found != _handlers.end()) {
        found->second.erase(id);
    }
}

}  // namespace Zelbar::Common
