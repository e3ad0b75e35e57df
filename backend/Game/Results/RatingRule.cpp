/*
 * Computes the Elo change in floating point, then applies the win minimum and the floor in whole
 * numbers.
 */
#include "Game/Results/RatingRule.h"

#include <algorithm>
#include <cmath>

namespace Zelbar::Backend::Game::Results {

int RatingRule::Next(int own, int opponent, Result result) const {
    const double expected = 1.0 / (1.0 + std::pow(10.0, (opponent - own) / Scale));
    const double score = result == Result::Win ? 1.0 : result == Result::Draw ? 0.5 : 0.0;
    // With K 32, 40 beating 60 expects about 0.471, so 32 * 0.529 rounds to 17 and gives 57.
    auto change = static_cast<long long>(std::lround(_kFactor * (score - expected)));
    if (result == Result::Win) {
        change = std::max<long long>(change, MinimumWinGain);
    }
    return static_cast<int>(std::max<long long>(Floor, static_cast<long long>(own) + change));
}

}  // namespace Zelbar::Backend::Game::Results
