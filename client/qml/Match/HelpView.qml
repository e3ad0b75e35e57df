import QtQuick
import Zelbar

// How to play, shown after the tutorial's countdown; touches on the board wait until closed.
Rectangle {
    id: help
    visible: false
    color: "#c0000000"

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 48
        height: column.implicitHeight + 40
        radius: 16
        color: "#ffe9b8"
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 16
            ThemedText {
                width: parent.width
                //% "How to move"
                text: qsTrId("Help/HowToMoveTitle")
                color: Color.darkBrownTextColor
                font.pixelSize: 22
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            ThemedText {
                width: parent.width
                text: qsTrId("Match/TutorialHelp")
                color: Color.darkBrownTextColor
                font.pixelSize: 17
                wrapMode: Text.Wrap
            }
            PanelButton {
                objectName: "helpClose"
                anchors.horizontalCenter: parent.horizontalCenter
                //% "Close"
                text: qsTrId("Common/Close")
                onClicked: help.visible = false
            }
        }
    }
}
