/*
 * Reads the turn clock's settings from a JSON section, starting from the struct's defaults and
 * replacing each one whose key holds a usable value.
 */
#include "Game/Turns/TurnClockSettings.h"

#include "Game/Common/DurationSetting.h"

namespace Zelbar::Backend::Game::Turns {

TurnClockSettings TurnClockSettings::From(const Store::Json& section) {
    TurnClockSettings settings;
    Common::ReadDuration(section, "latencyAllowanceSeconds", 1000, 0, settings.latencyAllowance);
    Common::ReadDuration(section, "firstTurnGraceSeconds", 1000, 0, settings.firstTurnGrace);
    Common::ReadDuration(section, "checkIntervalMs", 1, 10, settings.checkInterval);
    return settings;
}

}  // namespace Zelbar::Backend::Game::Turns
