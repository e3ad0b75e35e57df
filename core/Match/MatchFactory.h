#pragma once

#include <optional>
#include <string>

#include "Match/MatchEntity.h"

namespace Zelbar::Match {

struct NewMatchOptions {
    std::string boardType = "5x6";
    std::string firstPlayerId = "white";
    std::string secondPlayerId = "black";
    std::string type = "practice";
    int timeLimit = 999;
};

// Fresh matches made on the device: a new GUID, the current season, the standard layout with
// ordinary dice, the first player's entries inserted first.
class MatchFactory {
public:
    // Throws FormatError for a malformed board type and InvalidOperationError for equal or
    // empty player ids.
    static MatchEntity NewMatch(const NewMatchOptions& options);
};

}  // namespace Zelbar::Match
