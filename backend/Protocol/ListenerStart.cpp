#include "Protocol/ListenerStart.h"

#include <utility>

namespace Zelbar::Backend::Protocol {

bool ListenerStart::Admit(const Store::DocumentChange& change) {
    if (_shows) {
        if (_shows(change)) {
            return false;
        }
        // A document's changes come in commit order, so every later one is newer still.
        _shows = nullptr;
    }
    if (!_open) {
        _held.push_back(change);
        return false;
    }
    return true;
}

std::vector<Store::DocumentChange> ListenerStart::Open() {
    _open = true;
    return std::exchange(_held, {});
}

}  // namespace Zelbar::Backend::Protocol
