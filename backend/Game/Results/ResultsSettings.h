#pragma once

#include <chrono>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Results {

// The "results" section of the game settings; members left out (or out of range) keep their
// defaults.
struct ResultsSettings {
    static constexpr int DefaultKFactor = 32;
    static constexpr int DefaultRankingSize = 100;
    static constexpr int MaxRankingSize = 10000;
    static constexpr std::chrono::milliseconds DefaultRankingInterval{300000};
    static constexpr std::chrono::milliseconds DefaultRankingDelay{2000};

    int kFactor = DefaultKFactor;
    int rankingSize = DefaultRankingSize;
    std::chrono::milliseconds rankingInterval = DefaultRankingInterval;
    // From the start, or a changed season record, to the rankings published with it.
    std::chrono::milliseconds rankingDelay = DefaultRankingDelay;

    static ResultsSettings From(const Store::Json& section);
};

}  // namespace Zelbar::Backend::Game::Results
