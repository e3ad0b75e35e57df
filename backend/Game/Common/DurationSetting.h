#pragma once

#include <chrono>
#include <cmath>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// A length of time in a settings section, given in `unitMs` units (1000: seconds; fractions
// allowed, so tests can shorten it). A missing, non-numeric or out-of-range value leaves
// `target` as it is.
inline void ReadDuration(const Store::Json& section, const char* key, double unitMs,
                         double lowestMs, std::chrono::milliseconds& target) {
    const auto found = section.find(key);
    if (found == section.end() || !found->is_number()) {
        return;
    }
    const double ms = found->get<double>() * unitMs;
    if (ms >= lowestMs && ms < 1e12) {
        target = std::chrono::milliseconds(std::llround(ms));
    }
}

}  // namespace Zelbar::Backend::Game::Common
