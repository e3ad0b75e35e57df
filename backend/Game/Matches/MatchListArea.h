#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Matches {

// The list of live matches ("v1_matchesGetMatchesInProgress").
class MatchListArea {
public:
    explicit MatchListArea(GameContext& context);

private:
    GameContext& _context;
};

}  // namespace Zelbar::Backend::Game::Matches
