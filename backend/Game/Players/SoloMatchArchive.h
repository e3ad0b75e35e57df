#pragma once

#include <cstddef>
#include <string>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Players {

// Finished solo matches as the device saves them, kept for the player in
// "soloMatches/<player id>_<match id>" (playerId, matchId, match, savedAt). Saving the same
// match again replaces it. Only the backend reads them.
class SoloMatchArchive {
public:
    static constexpr std::size_t DefaultMaxBytes = 256 * 1024;

    SoloMatchArchive(Store::DocumentStore& store, std::size_t maxBytes)
        : _store(store), _maxBytes(maxBytes) {}

    // The "soloMatches" settings' "maxJsonBytes", or the default.
    static std::size_t MaxBytesFrom(const Store::Json& settings);

    static std::string DocumentId(const std::string& playerId, const std::string& matchId);

    // Throws FunctionFailure: "invalid-argument" for a text that is too large, not a saved
    // match, not a finished practice match between two players; "permission-denied" for a
    // match the caller did not play.
    void Save(const std::string& playerId, const std::string& matchJson);

private:
    Store::DocumentStore& _store;
    std::size_t _maxBytes;
};

}  // namespace Zelbar::Backend::Game::Players
