#pragma once

#include <string>

#include "Game/Creation/MatchSeat.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Creation {

// Builds a player's seat from the store: the profile name and the season record.
class SeatReader {
public:
    // Rated types read their own record; a room match, which has none, shows the player's
    // "standard" record of the season (the initial one's values when there is none).
    static std::string RecordTypeFor(const std::string& matchType);

    static MatchSeat Read(Store::DocumentStore& store, const std::string& playerId, int season,
                          const std::string& matchType, const std::string& tokenMoveType,
                          bool isShinyName);
};

}  // namespace Zelbar::Backend::Game::Creation
