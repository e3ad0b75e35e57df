#pragma once

#include <optional>
#include <string>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// Reading the state of a match document.
class MatchDocuments {
public:
    static std::optional<Store::Json> Load(Store::DocumentStore& store, const std::string& id);
    // Closed by the backend (or invalidated): nothing changes it any more.
    static bool IsClosed(const Store::Json& match);
    // A move, time-up, retirement or disconnection has decided it (it may not be closed yet).
    static bool IsDecided(const Store::Json& match);
    static bool IsPlayer(const Store::Json& match, const std::string& playerId);
    // The player's `timeLeft`; the fallback when the entry or its number is missing.
    static double TimeLeftOf(const Store::Json& match, const std::string& playerId,
                             double fallback);
    // The player id of the other entry of `players`; empty when there is none.
    static std::string OpponentOf(const Store::Json& match, const std::string& playerId);
};

}  // namespace Zelbar::Backend::Game::Common
