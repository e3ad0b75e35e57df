#pragma once

#include <optional>
#include <random>

#include "Game/Creation/LayoutPlan.h"
#include "Game/Rooms/RoomRulesEntity.h"

namespace Zelbar::Backend::Game::Rooms {

// The starting position of a room's rules: each side's special dice on random columns, the
// obstacles mirrored about the board's centre or scattered.
class RoomLayoutPlanner {
public:
    static constexpr int Attempts = 20;

    // None when no drawn layout leaves both sides a legal move.
    static std::optional<Creation::LayoutPlan> Plan(const RoomRulesEntity& rules,
                                                    std::mt19937& rng);
};

}  // namespace Zelbar::Backend::Game::Rooms
