/*
 * Names the match types as text and decides which of them count for rating.
 */
#pragma once

#include <string_view>

namespace Zelbar::Common {

struct Constants {
    static constexpr std::string_view StandardMatchType = "standard";
    static constexpr std::string_view FreeMatchType = "free";
    static constexpr std::string_view VarietyMatchType = "variety";
    static constexpr std::string_view RoomMatchType = "room";
    static constexpr std::string_view PracticeMatchType = "practice";
    static constexpr int CurrentSeason = 4;

    // The comparison is exact and case-sensitive, so any other text, including an empty one, gives
    // false.
    static constexpr bool IsRatingMatch(std::string_view matchType) {
        return matchType == StandardMatchType || matchType == VarietyMatchType;
    }
};

}  // namespace Zelbar::Common
