#pragma once

namespace Zelbar::Title::Solo {

// Asks the solo mode to start the tutorial match.
struct OpenTutorialMessage {};

}  // namespace Zelbar::Title::Solo
