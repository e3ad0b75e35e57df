#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// Someone who is not a player may add itself, and only itself, to a match's spectators.
class SpectatorRule {
public:
    // Entries are never removed, so without a bound the watchers of a popular match (or many
    // throwaway accounts) would fill the document until no move fits.
    static constexpr std::size_t MaxSpectators = 500;

    static std::optional<Access::Denial> Check(const std::string& caller, const Store::Json& before,
                                               const Store::Json& after);
    // The spectators an honest registration of `caller` leaves.
    static Store::Json WithSpectator(const Store::Json& before, const std::string& caller);
};

}  // namespace Zelbar::Backend::Game::Rules
