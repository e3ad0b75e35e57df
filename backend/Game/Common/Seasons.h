#pragma once

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Common {

// The season being played, kept in "seasons/current" ({"season": n}); the admin command's
// close-season moves it on.
class Seasons {
public:
    static constexpr int FirstSeason = 4;

    static int Current(Store::DocumentStore& store);
};

}  // namespace Zelbar::Backend::Game::Common
