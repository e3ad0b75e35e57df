#pragma once

#include <string>

#include "Match/MatchEntity.h"

namespace Zelbar::Cli {

// The board as text, far row on top: each square shows its stack bottom to top, "w" for the
// first player's dice, "b" for the second's, "#" for obstacles; tall dice in capitals, "+" marks
// a high-jump die and "-" a low-jump die.
class BoardText {
public:
    static std::string Render(const Match::MatchEntity& match);
};

}  // namespace Zelbar::Cli
