import QtQuick
import Zelbar

// The saved replays, newest first: a tap plays one back, the cross deletes it after asking.
Item {
    id: page
    property var replays
    objectName: "replaysPage"

    ThemedText {
        objectName: "replaysCount"
        anchors.right: parent.right
        anchors.rightMargin: 16
        visible: list.count > 0
        font.pixelSize: 15
        text: page.replays.countText
    }
    ThemedText {
        objectName: "replaysError"
        x: 16
        y: 24
        width: parent.width - 32
        visible: text !== ""
        wrapMode: Text.WordWrap
        color: "#ff8a80"
        font.pixelSize: 15
        text: page.replays.errorText
    }
    ThemedText {
        objectName: "replaysEmpty"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: list.count === 0
        font.pixelSize: 17
        //% "No replays saved yet. Save one from the result of a match."
        text: qsTrId("Title-ReplayList/Empty")
    }

    ListView {
        id: list
        objectName: "replaysList"
        x: 12
        y: page.replays.errorText !== "" ? 90 : 26
        width: parent.width - 24
        height: parent.height - y - 12
        clip: true
        model: page.replays.rows
        delegate: Rectangle {
            id: cell
            required property int index
            required property var modelData
            objectName: "replayCell" + index
            width: ListView.view.width
            height: 64
            color: index % 2 === 1 ? Qt.rgba(1, 244 / 255, 220 / 255, 1) : Qt.rgba(1, 244 / 255, 220 / 255, 0.85)
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    SoundManager.PlaySE(SoundManager.ClickButton)
                    page.replays.Open(cell.modelData.index)
                }
            }
            GradePicture {
                id: grade
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                gradeId: cell.modelData.gradeId
            }
            Column {
                anchors.left: grade.right
                anchors.leftMargin: 8
                anchors.right: result.left
                anchors.verticalCenter: parent.verticalCenter
                PlayerNameView {
                    width: parent.width
                    height: 26
                    pixelSize: 17
                    color: Color.darkBrownTextColor
                    isShinyName: cell.modelData.isShinyName
                    playerName: cell.modelData.opponentName
                }
                ThemedText {
                    font.pixelSize: 13
                    color: Color.darkBrownTextColor
                    text: cell.modelData.typeText + "  " + cell.modelData.rating
                }
            }
            Rectangle {
                id: result
                anchors.right: remove.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 30
                radius: 15
                color: "#231815"
                ThemedText {
                    anchors.centerIn: parent
                    font.pixelSize: 15
                    font.bold: true
                    color: cell.modelData.resultColor
                    text: cell.modelData.resultText
                }
            }
            PanelButton {
                id: remove
                objectName: "replayDelete" + cell.index
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                text: "\u2715"
                onClicked: page.replays.TapDelete(cell.modelData.index)
            }
        }
    }
}
