#pragma once

#include "Title/TitleMode.h"

namespace Zelbar::Title {

// The rated mode the title shows.
struct TitleModeMessage {
    TitleMode Mode = TitleMode::None;
};

}  // namespace Zelbar::Title
