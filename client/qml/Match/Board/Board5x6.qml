import Zelbar

// The board template of "5x6" matches.
BoardView {
    boardType: BoardObject.Type5x6
}
