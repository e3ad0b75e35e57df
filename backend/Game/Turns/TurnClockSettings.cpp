#include "Game/Turns/TurnClockSettings.h"

#include <cmath>

namespace Zelbar::Backend::Game::Turns {

namespace {
void Read(const Store::Json& section, const char* key, double unitMs, double lowestMs,
          std::chrono::milliseconds& target) {
    const auto found = section.find(key);
    if (found == section.end() || !found->is_number()) {
        return;
    }
    const double ms = found->get<double>() * unitMs;
    if (ms >= lowestMs && ms < 1e9) {
        target = std::chrono::milliseconds(std::llround(ms));
    }
}
}  // namespace

TurnClockSettings TurnClockSettings::From(const Store::Json& section) {
    TurnClockSettings settings;
    Read(section, "latencyAllowanceSeconds", 1000, 0, settings.latencyAllowance);
    Read(section, "firstTurnGraceSeconds", 1000, 0, settings.firstTurnGrace);
    Read(section, "checkIntervalMs", 1, 10, settings.checkInterval);
    return settings;
}

}  // namespace Zelbar::Backend::Game::Turns
