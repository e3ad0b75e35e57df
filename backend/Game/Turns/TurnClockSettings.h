#pragma once

#include <chrono>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Turns {

// The "turns" settings: how the server's own clock judges the thinking time players report.
// Times may be fractional, so tests can let a clock run out in a second or two.
struct TurnClockSettings {
    // How much more time than the server's clock allows a mover may report: the state reaches
    // the client and its move reaches the server over the network.
    std::chrono::milliseconds latencyAllowance{1000};
    // How long after both players are ready the first mover's clock starts: the clients show
    // who plays whom and count down before the first turn.
    std::chrono::milliseconds firstTurnGrace{10000};
    // How often the time-up job looks for a player on turn whose time has run out.
    std::chrono::milliseconds checkInterval{500};

    // Missing, non-numeric and out-of-range values keep their defaults.
    static TurnClockSettings From(const Store::Json& section);
};

}  // namespace Zelbar::Backend::Game::Turns
