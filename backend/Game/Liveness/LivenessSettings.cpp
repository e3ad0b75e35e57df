/*
 * Reads the three liveness durations over their defaults. The number after each name is the
 * milliseconds in one unit, so "unstableAfterSeconds" 0.4 becomes 400 ms.
 */
#include "Game/Liveness/LivenessSettings.h"

#include "Game/Common/DurationSetting.h"

namespace Zelbar::Backend::Game::Liveness {

LivenessSettings LivenessSettings::From(const Store::Json& section) {
    LivenessSettings settings;
    Common::ReadDuration(section, "checkIntervalMs", 1, 1, settings.checkInterval);
    Common::ReadDuration(section, "unstableAfterSeconds", 1000, 1, settings.unstableAfter);
    Common::ReadDuration(section, "disconnectAfterSeconds", 1000, 1, settings.disconnectAfter);
    return settings;
}

}  // namespace Zelbar::Backend::Game::Liveness
