#pragma once

#include <string>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// A player's record for one season and rated type, at
// "recordSeasons/<season>/recordTypes/<type>/records/<player id>".
class SeasonRecords {
public:
    static constexpr int DefaultRating = 0;
    static constexpr const char* DefaultGradeId = "0";

    static std::string Collection(int season, const std::string& type);
    // Every member of a record, zeroed: what a player has before the first match of a season.
    static Store::Json Initial(const std::string& playerId, const std::string& playerName,
                               const std::string& type, int season);
    // The stored record, or the initial one (with the player's current name) when none exists.
    static Store::Json Load(Store::DocumentStore& store, int season, const std::string& type,
                            const std::string& playerId);
};

}  // namespace Zelbar::Backend::Game::Common
