/*
 * Connects match closing, season records and rankings to the server by registering triggers,
 * functions and a job that call into the area's members.
 */
#include "Game/Results/ResultsArea.h"

#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Results {

ResultsArea::ResultsArea(GameContext& context)
    : _endedMatches(context.store, context.closer),
      _decidingMoves(context.closer),
      _endFunctions(context.store, context.closer),
      _rankings(context.store, ResultsSettings::From(context.Section("results"))) {
    // The callbacks keep `this`, so the area must stay in place for as long as they can run.
    context.triggers.Register(Common::Collections::EndedMatches,
                              [this](const auto& change) { _endedMatches.OnChange(change); });
    context.triggers.Register(Common::Collections::Matches,
                              [this](const auto& change) { _decidingMoves.OnChange(change); });
    _endFunctions.RegisterInto(context.functions);
    // The stars match every season and type; which record changed does not matter to
    // RecordChanged.
    context.triggers.Register(
        std::string(Common::Collections::RecordSeasons) + "/*/recordTypes/*/records",
        [this](const auto&) { _rankings.RecordChanged(); });
    _rankings.ScheduleOn(context.jobs);
}

}  // namespace Zelbar::Backend::Game::Results
