#pragma once

#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Creation {

// What a player sends along with every request that seats them in a match.
struct SeatChoices {
    int season = 0;
    std::string tokenMoveType;
    bool isShinyName = false;

    // "season" (must be the current one), "tokenMoveType" ("Normal" or "Teleport") and
    // "isShinyName"; fails with "invalid-argument" naming the parameter.
    static SeatChoices Read(const Store::Json& parameters, int currentSeason);
};

}  // namespace Zelbar::Backend::Game::Creation
