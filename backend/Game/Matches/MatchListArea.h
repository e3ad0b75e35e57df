#pragma once

#include <memory>

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Matches {

class LiveMatchList;

// The list of live matches ("v1_matchesGetMatchesInProgress").
class MatchListArea {
public:
    explicit MatchListArea(GameContext& context);
    ~MatchListArea();

private:
    std::unique_ptr<LiveMatchList> _list;
};

}  // namespace Zelbar::Backend::Game::Matches
