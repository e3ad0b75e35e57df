#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The writes around play: a player joins, becomes ready, or gives up on a match that never got
// going.
class MatchStateRule {
public:
    // players.<caller>.<member> may only become true.
    static std::optional<Access::Denial> CheckFlagSet(const std::string& caller,
                                                      const std::string& member,
                                                      const Store::Json& after);
    // isInvalid and isEnded, both true, before the first move of an undecided match.
    static std::optional<Access::Denial> CheckInvalidation(const Store::Json& before,
                                                           const Store::Json& after);
};

}  // namespace Zelbar::Backend::Game::Rules
