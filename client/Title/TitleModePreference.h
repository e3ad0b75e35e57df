#pragma once

#include "Common/UserPreferences.h"
#include "Title/TitleMode.h"

namespace Zelbar::Title {

// The last title mode the player chose, kept in the preferences; Standard until one is chosen.
inline TitleMode GetLastTitleMode(const Common::UserPreferences& preferences) {
    return static_cast<TitleMode>(
        preferences.GetLastTitleModeNumber(static_cast<int>(TitleMode::Standard)));
}

inline void SetLastTitleMode(Common::UserPreferences& preferences, TitleMode mode) {
    preferences.SetLastTitleModeNumber(static_cast<int>(mode));
}

}  // namespace Zelbar::Title
