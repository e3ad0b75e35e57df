/*
 * Reads the season from the store on each call, and answers FirstSeason while the store has no
 * current-season document.
 */
#include "Game/Common/Seasons.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Common {

int Seasons::Current(Store::DocumentStore& store) {
    const auto current = store.Get({Collections::Seasons, "current"});
    return current ? DocumentMembers::IntOf(*current, "season", FirstSeason) : FirstSeason;
}

}  // namespace Zelbar::Backend::Game::Common
