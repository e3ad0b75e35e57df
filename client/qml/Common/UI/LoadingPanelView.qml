import QtQuick
import Zelbar

LoadingPanel {
    id: panel
    dice: [die1, die2, die3, die4]

    Rectangle {
        anchors.fill: parent
        color: "#b0000000"
    }

    Row {
        id: diceRow
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        spacing: 14
        height: 44
        DieFace { id: die1; pips: 1 }
        DieFace { id: die2; pips: 2 }
        DieFace { id: die3; pips: 3 }
        DieFace { id: die4; pips: 4 }
    }

    ThemedText {
        objectName: "loadingMessage"
        anchors.top: diceRow.bottom
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        text: panel.message
        color: "white"
        font.pixelSize: 20
    }
}
