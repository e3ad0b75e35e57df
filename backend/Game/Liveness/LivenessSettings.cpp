/*
 * Reads the liveness times from a settings section, converting each to whole milliseconds and
 * leaving the default in place when a value is unusable.
 */
#include "Game/Liveness/LivenessSettings.h"

#include <cmath>

namespace Zelbar::Backend::Game::Liveness {

namespace {
void Read(const Store::Json& section, const char* key, double unitMs,
          std::chrono::milliseconds& target) {
    const auto found = section.find(key);
    if (found == section.end() || !found->is_number()) {
        return;
    }
    const double ms = found->get<double>() * unitMs;
    // 0.4 seconds becomes 400 ms and is taken; 0.0004 becomes 0.4 ms and is ignored. The upper
    // bound keeps the rounded value well within range.
    if (ms >= 1 && ms < 1e12) {
        target = std::chrono::milliseconds(std::llround(ms));
    }
}
}  // namespace

LivenessSettings LivenessSettings::From(const Store::Json& section) {
    LivenessSettings settings;
    Read(section, "checkIntervalMs", 1, settings.checkInterval);
    Read(section, "unstableAfterSeconds", 1000, settings.unstableAfter);
    Read(section, "disconnectAfterSeconds", 1000, settings.disconnectAfter);
    return settings;
}

}  // namespace Zelbar::Backend::Game::Liveness
