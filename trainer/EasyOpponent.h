#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "Learning/SelfPlayPosition.h"
#include "Match/Solo/AIs/Easy.h"

namespace Zelbar::Trainer {

// The Easy opponent playing a side of a self-play board: the compact position is turned into
// the opponent's token records, and its move back into an action of the mask.
class EasyOpponent {
public:
    explicit EasyOpponent(std::uint64_t seed);

    // One of legal: Easy's move when the mask offers it, else (Easy preferring a perfect game
    // to the goal entry the mask insists on) the first legal action.
    int Choose(const Learning::SelfPlayPosition& position, int side, std::span<const int> legal);

private:
    std::array<std::unique_ptr<Match::Solo::AIs::Easy>, 2> _easy;
};

}  // namespace Zelbar::Trainer
