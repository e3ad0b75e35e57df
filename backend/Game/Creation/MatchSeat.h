#pragma once

#include <string>

namespace Zelbar::Backend::Game::Creation {

// What a match entry shows of one player: the profile and season record as they stood when the
// match was made, and the player's choices for this match.
struct MatchSeat {
    std::string playerId;
    std::string name;
    int rating = 0;
    int currentStreak = 0;
    std::string gradeId = "0";
    std::string tokenMoveType = "Normal";
    bool isShinyName = false;
    // Set for a room's joiner: the backend adds the entry on the player's own request.
    bool isJoined = false;
};

}  // namespace Zelbar::Backend::Game::Creation
