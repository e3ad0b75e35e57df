import QtQuick
import Zelbar

// The player's name, grade, rating and streak in the chosen rated mode.
Column {
    id: player
    property var title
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
        ThemedText {
            objectName: "ratingText"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 16
            text: player.title ? player.title.ratingText : ""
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
