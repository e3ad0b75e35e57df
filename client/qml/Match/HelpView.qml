import QtQuick
import Zelbar

// How to play, from the HUD's help button and after the tutorial's countdown; touches on the
// board wait until it is closed, and a solo clock stands still meanwhile.
Rectangle {
    id: help
    visible: false
    color: "#c0000000"

    MouseArea { anchors.fill: parent }

    component Section: Column {
        property alias title: heading.text
        property alias body: paragraph.text
        width: parent.width
        spacing: 4
        ThemedText {
            id: heading
            width: parent.width
            color: Color.darkBrownTextColor
            font.pixelSize: 19
            font.bold: true
            wrapMode: Text.Wrap
        }
        ThemedText {
            id: paragraph
            width: parent.width
            color: Color.darkBrownTextColor
            font.pixelSize: 16
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width - 48
        height: Math.min(parent.height - 80, flick.contentHeight + closeButton.height + 56)
        radius: 16
        color: "#ffe9b8"

        Flickable {
            id: flick
            objectName: "helpSections"
            anchors.fill: parent
            anchors.margins: 16
            anchors.bottomMargin: closeButton.height + 28
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: flick.width
                spacing: 14
                Section {
                    title: qsTrId("Help/ObjectiveTitle")
                    body: qsTrId("Help/ObjectiveBody")
                }
                Section {
                    title: qsTrId("Help/HowToMoveTitle")
                    body: qsTrId("Match/TutorialHelp") + "\n" + qsTrId("Help/HowToMoveBody")
                        //% "The pips on top of a die show its jump power: it climbs onto stacks lower than that number."
                        + "\n" + qsTrId("Match/HelpTopFaceBody")
                }
                Section {
                    objectName: "helpCameraSection"
                    title: qsTrId("Help/WayToOperateTitle")
                    body: qsTrId("Help/WayToOperateBody")
                        //% "Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle."
                        + "\n" + qsTrId("Match/HelpCameraBody")
                }
                Section {
                    title: qsTrId("Help/RepetitionTitle")
                    body: qsTrId("Help/RepetitionBody")
                }
            }
        }

        PanelButton {
            id: closeButton
            objectName: "helpClose"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            //% "Close"
            text: qsTrId("Common/Close")
            onClicked: help.visible = false
        }
    }
}
