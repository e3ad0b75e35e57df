#pragma once

#include <string>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// Ends the current season: every ranked record of each rated type gets its final rank (by
// the rating ranking) and the number of ranked players, the season's rankings are published
// a last time, and "seasons/current" moves on to the next season. Each run closes exactly
// one season, the current one.
class SeasonCloser {
public:
    struct Summary {
        int season = 0;
        int nextSeason = 0;
        std::vector<std::pair<std::string, int>> rankedByType;
    };

    explicit SeasonCloser(Store::DocumentStore& store) : _store(store) {}

    Summary CloseCurrent(int defaultRankingSize);

private:
    int WriteFinalRanks(int season, const std::string& type);

    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Game::Results
