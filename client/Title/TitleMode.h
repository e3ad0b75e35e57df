#pragma once

namespace Zelbar::Title {

// The rated matchmaking mode; 0 means that none has been chosen yet.
enum class TitleMode { None = 0, Standard = 1, Variety = 2 };

}  // namespace Zelbar::Title
