#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Results {

// Closing matches (the "endedMatches" trigger, "v1_matchTimeUp", "v1_matchRetire"), season records
// and rankings.
class ResultsArea {
public:
    explicit ResultsArea(GameContext& context);

private:
    GameContext& _context;
};

}  // namespace Zelbar::Backend::Game::Results
