#include "Game/Turns/TurnClockMirror.h"

#include <cmath>

#include "Game/Common/GameCollections.h"
#include "Game/Common/ServerTime.h"

namespace Zelbar::Backend::Game::Turns {

TurnClockMirror::TurnClockMirror(Store::DocumentStore& store, Store::ChangeFeed& feed)
    : _store(store) {
    feed.AddCollectionObserver([this](const Store::DocumentChange& change) { OnChange(change); });
}

const Store::Json* TurnClockMirror::Find(const std::string& matchId) {
    Prime();
    const auto kept = _clocks.find(matchId);
    return kept == _clocks.end() ? nullptr : &kept->second.data;
}

std::vector<Store::StoredDocument> TurnClockMirror::RunOutBefore(const QDateTime& cutoff) {
    Prime();
    const qint64 cutoffMs = cutoff.toMSecsSinceEpoch();
    std::vector<Store::StoredDocument> selected;
    for (const auto& [id, kept] : _clocks) {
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
    if (runsFrom && left != data.end() && left->is_number() && std::isfinite(left->get<double>())) {
        kept.runsOutMs = runsFrom->toMSecsSinceEpoch() + std::llround(left->get<double>() * 1000.0);
    }
    kept.data = std::move(data);
    return kept;
}

void TurnClockMirror::Prime() {
    if (_primed) {
        return;
    }
    for (auto& clock : _store.Query({Common::Collections::MatchClocks, {}, {}})) {
        _clocks.insert_or_assign(clock.id, Keep(std::move(clock.data)));
    }
    _primed = true;
}

void TurnClockMirror::OnChange(const Store::DocumentChange& change) {
    if (!_primed || change.key.collection != Common::Collections::MatchClocks) {
        return;
    }
    if (change.data) {
        _clocks.insert_or_assign(change.key.id, Keep(*change.data));
    } else {
        _clocks.erase(change.key.id);
    }
}

}  // namespace Zelbar::Backend::Game::Turns
