import QtQuick
import Zelbar

// The player's name, grade, rating and streak in the chosen rated mode.
Column {
    id: player
    property var title
    signal ratingClicked
    spacing: 4
    scale: 1.0

    // The player's own name is always shown shiny.
    PlayerNameView {
        objectName: "playerName"
        width: player.width
        height: 32
        pixelSize: 24
        color: Color.winTextColor
        isShinyName: true
        playerName: player.title ? player.title.playerName : ""
    }
    Row {
        spacing: 10
        GradePicture {
            objectName: "titleGradePicture"
            width: 36
            height: 36
            gradeId: player.title ? player.title.gradeId : "0"
        }
        ThemedText {
            objectName: "gradeName"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 14
            font.bold: true
            text: player.title ? player.title.gradeName : ""
        }
        // The rating is a button: it opens the season's records.
        Rectangle {
            objectName: "ratingButton"
            anchors.verticalCenter: parent.verticalCenter
            width: ratingLabel.implicitWidth + 20
            height: 30
            radius: 15
            color: ratingMouse.pressed ? "#7a5a34" : "#5e4528"
            border.color: Color.winTextColor
            ThemedText {
                id: ratingLabel
                objectName: "ratingText"
                anchors.centerIn: parent
                font.pixelSize: 16
                font.bold: true
                text: player.title ? player.title.ratingText : ""
            }
            MouseArea {
                id: ratingMouse
                anchors.fill: parent
                onClicked: {
                    SoundManager.PlaySE(SoundManager.ClickButton)
                    player.ratingClicked()
                }
            }
        }
        ThemedText {
            objectName: "streakText"
            anchors.verticalCenter: parent.verticalCenter
            visible: player.title ? player.title.streakVisible : false
            font.pixelSize: 16
            color: Color.winTextColor
            text: player.title ? player.title.streakText : ""
        }
    }
}
