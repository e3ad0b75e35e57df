#pragma once

#include <QDateTime>

#include "Game/GameContext.h"
#include "Game/Turns/TurnClock.h"
#include "Game/Turns/TurnClockMirror.h"

namespace Zelbar::Backend::Game::Turns {

// Ends a match on time when the player on turn has run out by the server's clock (with the
// latency allowance), whether or not that player's client ever reports it: the player loses,
// its timeLeft becomes 0, and the match is closed as a time-up.
class TimeUpJob {
public:
    TimeUpJob(GameContext& context, const TurnClock& clock, TurnClockMirror& kept)
        : _context(context), _clock(clock), _kept(kept) {}

    void Run();

private:
    void Judge(const Store::StoredDocument& clock, const QDateTime& now);
    // False when a move or an end came first.
    bool WriteTimeUp(const Store::StoredDocument& clock, const Store::Json& match);

    GameContext& _context;
    const TurnClock& _clock;
    TurnClockMirror& _kept;
};

}  // namespace Zelbar::Backend::Game::Turns
