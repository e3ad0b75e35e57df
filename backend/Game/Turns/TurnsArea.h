#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Turns {

class TurnClock;
class TurnClockMirror;
class TurnClockKeeper;
class TimeUpJob;

// The server's clock of every match being played: it records when each turn begins, holds
// the moves' reported times to it (through the match write rule) and ends a match on time.
class TurnsArea {
public:
    explicit TurnsArea(GameContext& context);
    ~TurnsArea();

    const TurnClock& Clock() const { return *_clock; }

private:
    std::unique_ptr<TurnClock> _clock;
    std::unique_ptr<TurnClockMirror> _kept;
    std::unique_ptr<TurnClockKeeper> _keeper;
    std::unique_ptr<TimeUpJob> _job;
};

}  // namespace Zelbar::Backend::Game::Turns
