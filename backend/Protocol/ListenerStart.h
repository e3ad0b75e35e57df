#pragma once

#include <functional>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Protocol {

// A new listener's changes, kept behind its first state: that goes out after the listen reply,
// which may wait behind earlier replies while the feed goes on. A change the first state
// already shows is dropped, or the listener would step back to it.
class ListenerStart {
public:
    explicit ListenerStart(std::function<bool(const Store::DocumentChange&)> shows)
        : _shows(std::move(shows)) {}

    // Whether the change is to go out now; one held for later, or dropped, is not.
    bool Admit(const Store::DocumentChange& change);
    // The first state has gone out: the changes held meanwhile, to go out next in order.
    std::vector<Store::DocumentChange> Open();

private:
    std::function<bool(const Store::DocumentChange&)> _shows;
    std::vector<Store::DocumentChange> _held;
    bool _open = false;
};

}  // namespace Zelbar::Backend::Protocol
