#pragma once

#include <string_view>

namespace Zelbar::Match::Common {

// Board sizes from a board type text: columns, the letter x, rows ("5x6", "6x7").
class MatchUtil {
public:
    static constexpr std::string_view SmallBoardType = "5x6";
    static constexpr std::string_view LargeBoardType = "6x7";

    // Both throw FormatError on a malformed board type.
    static int GetNumberOfWidth(std::string_view boardType);
    static int GetNumberOfDepth(std::string_view boardType);
};

}  // namespace Zelbar::Match::Common
