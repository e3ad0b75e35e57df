#include "Game/Common/Seasons.h"

#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Common {

int Seasons::Current(Store::DocumentStore& store) {
    const auto current = store.Get({Collections::Seasons, "current"});
    if (current && current->contains("season") && (*current)["season"].is_number_integer()) {
        return (*current)["season"].get<int>();
    }
    return FirstSeason;
}

}  // namespace Zelbar::Backend::Game::Common
