import QtQuick
import Zelbar

// One ranked player: rank, grade, name and score; the player's own row is dark with white text.
Rectangle {
    id: row
    required property int index
    required property int rank
    required property string playerName
    required property int score
    required property string gradeId
    required property bool isShinyName
    required property bool isMine
    objectName: isMine ? "rankingOwnRow" : "rankingRow" + index
    height: 50
    color: isMine ? Qt.rgba(94 / 255, 69 / 255, 40 / 255, 1)
                  : rank % 2 === 1 ? Color.cellBackColor1 : Color.cellBackColor2
    readonly property color textColor: isMine ? "white" : "black"

    ThemedText {
        id: rankText
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 52
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 18
        font.bold: true
        color: row.textColor
        text: row.rank
    }
    GradePicture {
        id: grade
        anchors.left: rankText.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        gradeId: row.gradeId
    }
    PlayerNameView {
        anchors.left: grade.right
        anchors.leftMargin: 8
        anchors.right: scoreText.left
        anchors.rightMargin: 8
        height: parent.height
        pixelSize: 17
        color: row.textColor
        isShinyName: row.isShinyName
        playerName: row.playerName
    }
    ThemedText {
        id: scoreText
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 17
        color: row.textColor
        text: row.score
    }
}
