#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "Common/Streams/Disposable.h"

namespace Zelbar::Common {

// Process-wide publish/subscribe hub keyed by the exact message type: a subscriber for Base
// never sees a Derived, and receives only what is published after it subscribed.
class MessageBus {
public:
    static MessageBus& Default();

    template <typename Message>
    [[nodiscard]] Streams::Disposable Subscribe(std::function<void(const Message&)> handler) {
        const auto key = std::type_index(typeid(Message));
        const auto id = ++_nextId;
        _handlers[key].emplace(id, [handler = std::move(handler)](const void* message) {
            handler(*static_cast<const Message*>(message));
        });
        return Streams::Disposable([this, key, id] { Unsubscribe(key, id); });
    }

    template <typename Message>
    void Publish(const Message& message) {
        Dispatch(std::type_index(typeid(Message)), &message);
    }

    int SubscriberCount(std::type_index key) const;

private:
    using Handler = std::function<void(const void*)>;
    void Dispatch(std::type_index key, const void* message);
    void Unsubscribe(std::type_index key, quint64 id);

    std::unordered_map<std::type_index, std::map<quint64, Handler>> _handlers;
    quint64 _nextId = 0;
};

}  // namespace Zelbar::Common
