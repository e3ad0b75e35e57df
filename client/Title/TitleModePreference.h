#pragma once

#include "Common/UserPreferences.h"
#include "Title/TitleMode.h"

namespace Zelbar::Title {

// The last title mode the player chose, kept in the preferences; Standard until one is chosen.
// A stored number that is no mode (an older or edited file) reads as Standard.
inline TitleMode GetLastTitleMode(const Common::UserPreferences& preferences) {
    const auto number = preferences.GetLastTitleModeNumber(static_cast<int>(TitleMode::Standard));
    return number == static_cast<int>(TitleMode::Variety) ? TitleMode::Variety
                                                          : TitleMode::Standard;
}

inline void SetLastTitleMode(Common::UserPreferences& preferences, TitleMode mode) {
    preferences.SetLastTitleModeNumber(static_cast<int>(mode));
}

}  // namespace Zelbar::Title
