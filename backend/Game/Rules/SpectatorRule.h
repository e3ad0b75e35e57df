#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// Someone who is not a player may add itself, and only itself, to a match's spectators.
class SpectatorRule {
public:
    static std::optional<Access::Denial> Check(const std::string& caller, const Store::Json& before,
                                               const Store::Json& after);
    // The spectators an honest registration of `caller` leaves.
    static Store::Json WithSpectator(const Store::Json& before, const std::string& caller);
};

}  // namespace Zelbar::Backend::Game::Rules
