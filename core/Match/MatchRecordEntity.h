#pragma once

#include <string>

#include "Match/TokenEntity.h"

namespace Zelbar::Match {

// One move of the history.
struct MatchRecordEntity {
    int turn = 0;
    TokenPtr tokenTo;
    TokenPtr tokenFrom;
    float timeLeft = 0.0F;
    std::string positionsHash;
};

}  // namespace Zelbar::Match
