#pragma once

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Matches {

// Which matches others may watch: rated online matches ("standard", "variety") being played
// now: neither closed nor decided, with two players who have both joined. Private room
// matches are left out; they are among friends.
class LiveMatchRule {
public:
    static bool IsLive(const Store::Json& match);
};

}  // namespace Zelbar::Backend::Game::Matches
