#pragma once

#include <array>
#include <string>

namespace Zelbar::Backend::Game::Results {

// Grades "0" (IRON) to "15" (LEGEND) from the rating alone: a player holds the highest grade
// whose threshold the rating reaches.
class GradeRule {
public:
    // The lowest rating of each grade; the index is the grade id.
    static constexpr std::array<int, 16> Thresholds = {
        0,     // 0 IRON
        50,    // 1 BRONZE 5
        100,   // 2 BRONZE 4
        150,   // 3 BRONZE 3
        200,   // 4 BRONZE 2
        250,   // 5 BRONZE 1
        350,   // 6 SILVER 3
        450,   // 7 SILVER 2
        550,   // 8 SILVER 1
        700,   // 9 GOLD 3
        850,   // 10 GOLD 2
        1000,  // 11 GOLD 1
        1200,  // 12 PLATINUM 3
        1400,  // 13 PLATINUM 2
        1600,  // 14 PLATINUM 1
        1900,  // 15 LEGEND
    };

    static std::string GradeOf(int rating);
    // The grade's place in the table; -1 for anything that is not a grade id.
    static int LevelOf(const std::string& gradeId);
};

}  // namespace Zelbar::Backend::Game::Results
