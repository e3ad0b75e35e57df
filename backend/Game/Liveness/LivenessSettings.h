#pragma once

#include <chrono>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Liveness {

// The "liveness" settings. Times may be fractional ("unstableAfterSeconds": 0.4), so tests can
// run the whole cycle in a second or two.
struct LivenessSettings {
    std::chrono::milliseconds checkInterval{1000};
    std::chrono::milliseconds unstableAfter{25000};
    std::chrono::milliseconds disconnectAfter{60000};

    // Missing, non-numeric and non-positive values keep their defaults.
    static LivenessSettings From(const Store::Json& section);
};

}  // namespace Zelbar::Backend::Game::Liveness
