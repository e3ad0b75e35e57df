import QtQuick
import Zelbar

// One movement style: its name and a die that keeps moving in that style while it is chosen.
Rectangle {
    id: tile
    property string moveType
    property string label
    property bool selected: false
    property real stepDuration: 0.5
    signal tapped
    height: 170
    radius: 12
    color: selected ? Qt.rgba(1, 177 / 255, 0, 1) : Qt.rgba(94 / 255, 69 / 255, 40 / 255, 1)

    ThemedText {
        objectName: "moveTileLabel"
        x: 10
        y: 8
        font.pixelSize: 17
        font.bold: true
        color: tile.selected ? Qt.rgba(35 / 255, 24 / 255, 21 / 255, 1) : Qt.rgba(1, 1, 1, 97 / 255)
        text: tile.label
    }

    // Three squares the white die moves between; the black die stands beside them.
    Row {
        id: squares
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: 6
        Repeater {
            model: 3
            Rectangle { width: 40; height: 40; radius: 4; color: "#3a2a1c" }
        }
    }
    DieFace {
        x: squares.x + 2 * 46 + 4
        y: squares.y - 34
        width: 32
        height: 32
        pips: 2
        color: "#2b1d18"
        border.color: "white"
    }
    DieFace {
        id: die
        objectName: "moveTileDie"
        width: 32
        height: 32
        pips: 3
        readonly property real restY: squares.y + 4
        x: squares.x + 4
        y: restY
    }

    readonly property real leftX: squares.x + 4
    readonly property real middleX: squares.x + 46 + 4
    readonly property int ms: stepDuration * 1000

    SequentialAnimation {
        running: tile.selected && tile.moveType === "Normal" && tile.visible
        loops: Animation.Infinite
        onStopped: { die.x = tile.leftX; die.y = die.restY; die.opacity = 1 }
        ParallelAnimation {
            NumberAnimation { target: die; property: "x"; from: tile.leftX; to: tile.middleX; duration: tile.ms }
            SequentialAnimation {
                NumberAnimation { target: die; property: "y"; to: die.restY - 40; duration: tile.ms / 2; easing.type: Easing.OutQuad }
                NumberAnimation { target: die; property: "y"; to: die.restY; duration: tile.ms / 2; easing.type: Easing.InQuad }
            }
        }
        PauseAnimation { duration: tile.ms }
        ParallelAnimation {
            NumberAnimation { target: die; property: "x"; to: tile.leftX; duration: tile.ms }
            SequentialAnimation {
                NumberAnimation { target: die; property: "y"; to: die.restY - 40; duration: tile.ms / 2; easing.type: Easing.OutQuad }
                NumberAnimation { target: die; property: "y"; to: die.restY; duration: tile.ms / 2; easing.type: Easing.InQuad }
            }
        }
        PauseAnimation { duration: tile.ms }
    }

    SequentialAnimation {
        running: tile.selected && tile.moveType === "Teleport" && tile.visible
        loops: Animation.Infinite
        onStopped: { die.x = tile.leftX; die.y = die.restY; die.opacity = 1 }
        ParallelAnimation {
            NumberAnimation { target: die; property: "y"; to: die.restY - 30; duration: tile.ms }
            NumberAnimation { target: die; property: "opacity"; to: 0; duration: tile.ms }
        }
        PropertyAction { target: die; property: "x"; value: tile.middleX }
        ParallelAnimation {
            NumberAnimation { target: die; property: "y"; to: die.restY; duration: tile.ms }
            NumberAnimation { target: die; property: "opacity"; to: 1; duration: tile.ms }
        }
        PauseAnimation { duration: tile.ms }
        ParallelAnimation {
            NumberAnimation { target: die; property: "y"; to: die.restY - 30; duration: tile.ms }
            NumberAnimation { target: die; property: "opacity"; to: 0; duration: tile.ms }
        }
        PropertyAction { target: die; property: "x"; value: tile.leftX }
        ParallelAnimation {
            NumberAnimation { target: die; property: "y"; to: die.restY; duration: tile.ms }
            NumberAnimation { target: die; property: "opacity"; to: 1; duration: tile.ms }
        }
        PauseAnimation { duration: tile.ms }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            SoundManager.PlaySE(SoundManager.ClickButton)
            tile.tapped()
        }
    }
}
