import QtQuick
import Zelbar

// A small die showing one face.
Rectangle {
    id: die
    property int pips: 1
    width: 44
    height: 44
    radius: 9
    color: "white"
    border.color: Color.darkBrownTextColor
    border.width: 3

    readonly property var layouts: ({
        1: [[1, 1]], 2: [[0, 0], [2, 2]], 3: [[0, 0], [1, 1], [2, 2]],
        4: [[0, 0], [2, 0], [0, 2], [2, 2]], 5: [[0, 0], [2, 0], [1, 1], [0, 2], [2, 2]],
        6: [[0, 0], [2, 0], [0, 1], [2, 1], [0, 2], [2, 2]]
    })

    Repeater {
        model: die.layouts[die.pips]
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: Color.darkBrownTextColor
            x: 8 + modelData[0] * 10
            y: 8 + modelData[1] * 10
        }
    }
}
