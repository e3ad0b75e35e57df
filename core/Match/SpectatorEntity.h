/*
 * Identifies a spectator by player id alone, compared by value.
 */
#pragma once

#include <string>

namespace Zelbar::Match {

struct SpectatorEntity {
    std::string playerId;

    bool operator==(const SpectatorEntity&) const = default;
};

}  // namespace Zelbar::Match
