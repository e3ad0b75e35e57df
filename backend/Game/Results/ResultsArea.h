#pragma once

#include "Game/GameContext.h"
#include "Game/Results/DecidingMoveTrigger.h"
#include "Game/Results/EndedMatchTrigger.h"
#include "Game/Results/MatchEndFunctions.h"
#include "Game/Results/RankingJob.h"

namespace Zelbar::Backend::Game::Results {

// Closing matches (the "endedMatches" trigger, "v1_matchTimeUp", "v1_matchRetire"), season records
// and rankings.
class ResultsArea {
public:
    explicit ResultsArea(GameContext& context);

private:
    EndedMatchTrigger _endedMatches;
    DecidingMoveTrigger _decidingMoves;
    MatchEndFunctions _endFunctions;
    RankingJob _rankings;
};

}  // namespace Zelbar::Backend::Game::Results
