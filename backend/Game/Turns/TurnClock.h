#pragma once

#include <QDateTime>
#include <optional>
#include <string>

#include "Game/Turns/TurnClockSettings.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Turns {

// The server's own clock of the turn being played, kept in "matchClocks/<match id>" (the
// server's alone): {"matchId", "turnCount", "turnPlayerId", "timeLeft", "runsFrom"}, where
// `timeLeft` is what the player on turn had when the turn began and `runsFrom` the moment its
// clock began to run on the server. Clients report their own time; this is what they are held
// to.
class TurnClock {
public:
    TurnClock(Store::DocumentStore& store, const TurnClockSettings& settings)
        : _store(store), _settings(settings) {}

    // The most the player on turn may report as left now: the server's clock plus the latency
    // allowance (negative once it has run out). Nullopt when the server has not recorded this
    // turn's start (it began a moment ago, or before the server kept clocks).
    std::optional<double> MostLeft(const std::string& matchId, const Store::Json& match) const;
    std::optional<double> MostLeftIn(const Store::Json& clock, const Store::Json& match,
                                     const QDateTime& now) const;

    // The clock of a turn beginning now (the first turn runs after the start grace).
    Store::Json Started(const std::string& matchId, const Store::Json& match,
                        const QDateTime& now) const;
    // The clock is of the turn the match is at (same turn count and player on turn).
    static bool IsOfTurn(const Store::Json& clock, const Store::Json& match);
    // Both players ready, undecided and open: a turn is being played.
    static bool IsRunning(const Store::Json& match);

    const TurnClockSettings& Settings() const { return _settings; }

private:
    Store::DocumentStore& _store;
    TurnClockSettings _settings;
};

}  // namespace Zelbar::Backend::Game::Turns
