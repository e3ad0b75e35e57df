import Zelbar

// The board template of "6x7" matches.
BoardView {
    boardType: BoardObject.Type6x7
}
