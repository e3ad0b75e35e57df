#pragma once

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Common {

// The backend's own writes are not client requests: no access rule applies to them.
inline Store::WriteGuard Unguarded() {
    return [](const std::optional<Store::Json>&, const std::optional<Store::Json>&) {};
}

}  // namespace Zelbar::Backend::Game::Common
