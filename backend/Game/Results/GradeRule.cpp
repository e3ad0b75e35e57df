/*
 * Maps a rating to a grade id and a grade id back to its index, both by scanning the same table.
 */
#include "Game/Results/GradeRule.h"

namespace Zelbar::Backend::Game::Results {

// The last threshold reached wins: 120 passes 50 and 100 but not 150, giving "2". A negative
// rating stays at "0".
std::string GradeRule::GradeOf(int rating) {
    int level = 0;
    for (int next = 1; next < static_cast<int>(Thresholds.size()); ++next) {
        if (rating >= Thresholds[next]) {
            level = next;
        }
    }
    return std::to_string(level);
}

int GradeRule::LevelOf(const std::string& gradeId) {
    for (int level = 0; level < static_cast<int>(Thresholds.size()); ++level) {
        if (gradeId == std::to_string(level)) {
            return level;
        }
    }
    return -1;
}

}  // namespace Zelbar::Backend::Game::Results
