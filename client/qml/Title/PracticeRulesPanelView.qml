import QtQuick
import Zelbar

// The rules of a practice match: opponent, board, turn order and thinking time.
PracticeRulesPanel {
    id: panel
    visible: opacity > 0

    MouseArea {
        anchors.fill: parent  // keeps touches off the screen below
    }
    Rectangle {
        anchors.fill: parent
        color: "#a0000000"
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 40
        height: column.implicitHeight + 40
        radius: 16
        color: "#ffe9b8"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 30
            spacing: 10

            ThemedText {
                width: parent.width
                //% "Practice match"
                text: qsTrId("Title-Rules/PracticeTitle")
                color: Color.darkBrownTextColor
                font.pixelSize: 24
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            OptionSelector {
                objectName: "difficulty"
                width: parent.width
                //% "Opponent"
                label: qsTrId("Title-Rules/Opponent")
                options: panel.difficultyOptions
                index: panel.difficultyIndex
                onPicked: (i) => panel.difficultyIndex = i
            }
            OptionSelector {
                objectName: "boardType"
                width: parent.width
                //% "Board"
                label: qsTrId("Title-Rules/Board")
                options: panel.boardTypeOptions
                index: panel.boardTypeIndex
                onPicked: (i) => panel.boardTypeIndex = i
            }
            OptionSelector {
                objectName: "firstSecond"
                width: parent.width
                //% "Turn order"
                label: qsTrId("Title-Rules/TurnOrder")
                options: panel.firstSecondOptions
                index: panel.firstSecondIndex
                onPicked: (i) => panel.firstSecondIndex = i
            }
            OptionSelector {
                objectName: "timeLimit"
                width: parent.width
                //% "Thinking time (seconds)"
                label: qsTrId("Title-Rules/TimeLimit")
                options: panel.timeLimitOptions
                index: panel.timeLimitIndex
                onPicked: (i) => panel.timeLimitIndex = i
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                PanelButton {
                    objectName: "practiceCancel"
                    width: 130
                    //% "Cancel"
                    text: qsTrId("Common/Cancel")
                    onClicked: panel.CancelClicked()
                }
                PanelButton {
                    objectName: "practiceStart"
                    width: 130
                    //% "Start"
                    text: qsTrId("Title-Rules/Start")
                    onClicked: panel.StartClicked()
                }
            }
        }
    }
}
