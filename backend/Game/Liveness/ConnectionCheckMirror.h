#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "Game/Common/KeptCollection.h"
#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Liveness {

// Every liveness document, read once and then kept as this instance's listeners are told of
// its changes, whichever instance made them: neither a liveness tick nor a sign of life then
// reads them from the store. Nothing is kept until the first of them asks.
class ConnectionCheckMirror {
public:
    ConnectionCheckMirror(Store::DocumentStore& store, Store::ChangeFeed& feed);

    // The document as this instance last heard of it, or null when it knows of none. A write
    // another instance committed a moment ago may not have arrived yet.
    const Store::Json* Find(const std::string& matchId);

    // Copies of the documents in which some player's last sign of life is before `cutoff`,
    // and of those that name no player (not written by the liveness calls).
    std::vector<Store::StoredDocument> SilentBefore(const QDateTime& cutoff);

private:
    struct Kept {
        Store::Json data;
        // The oldest of the players' last signs of life, parsed once per change rather than
        // on every tick; unset when no player has one.
        std::optional<qint64> earliestSeenMs;
        bool namesNoPlayer = false;
    };

    static Kept Keep(Store::Json data);

    Common::KeptCollection<Kept> _checks;
};

}  // namespace Zelbar::Backend::Game::Liveness
