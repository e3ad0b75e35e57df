/*
 * Works out the moment a clock runs out once, when the clock is taken in, so that picking the
 * expired ones only compares milliseconds.
 */
#include "Game/Turns/TurnClockMirror.h"

#include <cmath>

#include "Game/Common/GameCollections.h"
#include "Game/Common/ServerTime.h"

namespace Zelbar::Backend::Game::Turns {

TurnClockMirror::TurnClockMirror(Store::DocumentStore& store, Store::ChangeFeed& feed)
    : _clocks(store, feed, Common::Collections::MatchClocks, &TurnClockMirror::Keep) {}

const Store::Json* TurnClockMirror::Find(const std::string& matchId) {
    const auto* kept = _clocks.Find(matchId);
    return kept == nullptr ? nullptr : &kept->data;
}

std::vector<Store::StoredDocument> TurnClockMirror::RunOutBefore(const QDateTime& cutoff) {
    const qint64 cutoffMs = cutoff.toMSecsSinceEpoch();
    std::vector<Store::StoredDocument> selected;
    for (const auto& [id, kept] : _clocks.All()) {
        // Unreadable clocks are handed out too, so that TimeUpJob can still delete them once their
        // match is no longer running.
        if (!kept.runsOutMs || *kept.runsOutMs < cutoffMs) {
            selected.push_back({id, kept.data});
        }
    }
    return selected;
}

TurnClockMirror::Kept TurnClockMirror::Keep(Store::Json data) {
    Kept kept;
    const auto runsFrom = data.is_object()
                              ? Common::ServerTime::TimeOf(data.value("runsFrom", Store::Json()))
                              : std::nullopt;
    const auto left = data.is_object() ? data.find("timeLeft") : data.end();
    // The finite check comes first because std::llround has no defined result for NaN or infinity.
    // A timeLeft of 60.5 puts the end 60500 ms after runsFrom.
    if (runsFrom && left != data.end() && left->is_number() && std::isfinite(left->get<double>())) {
        kept.runsOutMs = runsFrom->toMSecsSinceEpoch() + std::llround(left->get<double>() * 1000.0);
    }
    // The move has to come last, since `left` points into data.
    kept.data = std::move(data);
    return kept;
}

}  // namespace Zelbar::Backend::Game::Turns
