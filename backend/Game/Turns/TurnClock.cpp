/*
 * Decides whether a turn is being played, builds the clock document for it and works out how much
 * time the player on turn can still have. Nothing is counted down in the store: Started fixes a
 * starting moment, and MostLeftIn measures the time elapsed since then. Turn count and player on
 * turn tie a clock to its match, so a clock of another turn yields no answer.
 */
#include "Game/Turns/TurnClock.h"

#include <algorithm>

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/ServerTime.h"

namespace Zelbar::Backend::Game::Turns {

namespace {
using Common::DocumentMembers;
using Common::MatchDocuments;

}  // namespace

bool TurnClock::IsRunning(const Store::Json& match) {
    if (!match.is_object() || MatchDocuments::IsClosed(match) || MatchDocuments::IsDecided(match)) {
        return false;
    }
    const auto players = match.find("players");
    if (players == match.end() || !players->is_object() || players->size() != 2) {
        return false;
    }
    for (const auto& [id, entry] : players->items()) {
        if (!DocumentMembers::IsTrue(entry, "canStart")) {
            return false;
        }
    }
    // Started and the time-up write both use this player's entry under "players", so a turn held
    // by anyone else does not count as running.
    return MatchDocuments::IsPlayer(match, DocumentMembers::TextOf(match, "turnPlayerId"));
}

bool TurnClock::IsOfTurn(const Store::Json& clock, const Store::Json& match) {
    // The defaults differ so that a turnCount missing on both sides, -1 against -2, is no match.
    return clock.is_object() &&
           DocumentMembers::IntOf(clock, "turnCount", -1) ==
               DocumentMembers::IntOf(match, "turnCount", -2) &&
           DocumentMembers::TextOf(clock, "turnPlayerId") ==
               DocumentMembers::TextOf(match, "turnPlayerId");
}

Store::Json TurnClock::Started(const std::string& matchId, const Store::Json& match,
                               const QDateTime& now) const {
    const auto turnPlayer = DocumentMembers::TextOf(match, "turnPlayerId");
    const int turnCount = DocumentMembers::IntOf(match, "turnCount");
    const auto grace = turnCount <= 1 ? _settings.firstTurnGrace.count() : 0;
    return {{"matchId", matchId},
            {"turnCount", turnCount},
            {"turnPlayerId", turnPlayer},
            {"timeLeft", MatchDocuments::TimeLeftOf(match, turnPlayer, 0.0)},
            {"runsFrom", Common::ServerTime::At(now.addMSecs(grace))}};
}

std::optional<double> TurnClock::MostLeftIn(const Store::Json& clock, const Store::Json& match,
                                            const QDateTime& now) const {
    if (!IsOfTurn(clock, match)) {
        return std::nullopt;
    }
    const auto runsFrom = Common::ServerTime::TimeOf(clock.value("runsFrom", Store::Json()));
    const auto had = clock.find("timeLeft");
    if (!runsFrom || had == clock.end() || !had->is_number()) {
        return std::nullopt;
    }
    // During the first-turn grace runsFrom is still ahead of now; without the floor at 0 the
    // player would seem to have more than timeLeft.
    const double elapsed =
        static_cast<double>(std::max<qint64>(0, runsFrom->msecsTo(now))) / 1000.0;
    // With 60 s at the start and an allowance of 2000 ms, 63 s elapsed give 60 - 63 + 2 = -1,
    // which is run out; 62 s give 0, which TimeUpJob still lets pass.
    return had->get<double>() - elapsed +
           static_cast<double>(_settings.latencyAllowance.count()) / 1000.0;
}

std::optional<double> TurnClock::MostLeft(const std::string& matchId,
                                          const Store::Json& match) const {
    const auto clock = _store.Get({Common::Collections::MatchClocks, matchId});
    if (!clock) {
        return std::nullopt;
    }
    return MostLeftIn(*clock, match, QDateTime::currentDateTimeUtc());
}

}  // namespace Zelbar::Backend::Game::Turns
