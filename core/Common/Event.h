#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Zelbar::Common {

// A plain event: delivers to the handlers subscribed at the moment of raising, keeps nothing.
// Not synchronised: subscribe and unsubscribe only while the raiser is idle (an opponent, for
// one, raises from its worker only between being armed and delivering).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;
    using Subscription = std::uint64_t;

    Subscription Subscribe(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Unsubscribe(Subscription id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise(const Args&... args) const {
        const auto snapshot = handlers_;  // a handler may unsubscribe itself
        for (const auto& [id, handler] : snapshot) {
            handler(args...);
        }
    }
    std::size_t HandlerCount() const { return handlers_.size(); }

private:
    std::vector<std::pair<Subscription, Handler>> handlers_;
    Subscription lastId_ = 0;
};

}  // namespace Zelbar::Common
