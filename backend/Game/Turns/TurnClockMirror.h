#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "Game/Common/KeptCollection.h"
#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Turns {

// Every turn clock, kept between ticks (Common::KeptCollection), so a time-up tick reads from
// the store only the matches whose clock has run out.
class TurnClockMirror {
public:
    TurnClockMirror(Store::DocumentStore& store, Store::ChangeFeed& feed);

    // The clock as this instance last heard of it, or null when it knows of none.
    const Store::Json* Find(const std::string& matchId);
    // Copies of the clocks whose time (without any allowance) ran out before `cutoff`, and of
    // those that cannot be read.
    std::vector<Store::StoredDocument> RunOutBefore(const QDateTime& cutoff);

private:
    struct Kept {
        Store::Json data;
        // When the player on turn runs out; unset for a clock that cannot be read.
        std::optional<qint64> runsOutMs;
    };

    static Kept Keep(Store::Json data);

    Common::KeptCollection<Kept> _clocks;
};

}  // namespace Zelbar::Backend::Game::Turns
