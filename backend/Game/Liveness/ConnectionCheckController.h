#pragma once

#include <string>

#include "Game/Liveness/ConnectionCheckMirror.h"
#include "Game/Liveness/MatchSkeletonCache.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Liveness {

// "v2_updateConnectionCheck": one sign of life of the caller in a match it plays.
class ConnectionCheckController {
public:
    ConnectionCheckController(Store::DocumentStore& store, MatchSkeletonCache& matches,
                              ConnectionCheckMirror& checks)
        : _store(store), _matches(matches), _checks(checks) {}

    // {"IsAlreadyEnded": bool}; an ended match is left as it is. Throws FunctionFailure for an
    // unknown match ("not-found"), a caller who does not play it ("permission-denied") and an
    // opponentId that is not the other player ("invalid-argument").
    Store::Json Record(const std::string& callerId, const Store::Json& parameters);

private:
    void RecordSignOfLife(const std::string& matchId, const Store::Json& match,
                          const std::string& callerId, const std::string& opponentId);
    // Writes only the caller's entry when the kept document has both players; false when the
    // store must be read first (a new, partial or just deleted document).
    bool RecordOnKnownDocument(const Store::DocumentKey& key, const std::string& callerId,
                               const std::string& opponentId, const Store::Json& now);

    Store::DocumentStore& _store;
    MatchSkeletonCache& _matches;
    ConnectionCheckMirror& _checks;
};

}  // namespace Zelbar::Backend::Game::Liveness
