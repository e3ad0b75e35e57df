/*
 * Builds the live match list from the settings and serves it, ignoring caller and parameters.
 */
#include "Game/Matches/MatchListArea.h"

#include "Game/Matches/LiveMatchList.h"

namespace Zelbar::Backend::Game::Matches {

MatchListArea::MatchListArea(GameContext& context)
    : _list(std::make_unique<LiveMatchList>(context.store,
                                            LiveMatchList::LimitFrom(context.Section("matches")))) {
    context.functions.Register(
        "v1_matchesGetMatchesInProgress",
        [this](const Functions::Caller&, const Store::Json&) { return _list->Newest().dump(); });
}

// Defined here, where LiveMatchList is complete, because unique_ptr needs the full type to delete
// it.
MatchListArea::~MatchListArea() = default;

}  // namespace Zelbar::Backend::Game::Matches
