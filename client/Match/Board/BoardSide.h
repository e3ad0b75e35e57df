#pragma once

namespace Zelbar::Match::Board {

// Which way a token plays: White for the first player's tokens, Black for the second's.
// BoardObject.Side exposes the same values to the layout.
enum class BoardSide { White = 0, Black = 1 };

}  // namespace Zelbar::Match::Board
