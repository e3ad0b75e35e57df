import QtQuick
import Zelbar

// The two players before the match: each half in the colour of its dice slides in from its
// side, then the VS between them grows in. Rated matches add each side's grade and rating.
Item {
    id: view
    required property MatchFoundPanel model
    visible: opacity > 0
    opacity: model.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 300 } }

    readonly property bool shown: model.shown
    onShownChanged: if (shown) slideIn.restart()

    component Half: Rectangle {
        id: half
        property string name
        property string rating
        property string gradeId
        property int streak
        property bool white
        property bool first
        property bool shiny
        readonly property color textColor: white ? "#231815" : "white"
        // Gold on the dark half; on the light half a brown that keeps its contrast.
        readonly property color accentColor: white ? "#7a4b00" : Color.winTextColor
        width: view.width
        height: 170
        color: white ? "#f4efe4" : "#2a2622"

        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 6
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                visible: view.model.ratingsVisible
                GradePicture {
                    objectName: half.objectName + "Grade"
                    width: 44
                    height: 44
                    gradeId: half.gradeId
                }
                ThemedText {
                    objectName: half.objectName + "Rating"
                    anchors.verticalCenter: parent.verticalCenter
                    text: half.rating
                    color: half.textColor
                    font.pixelSize: 22
                    font.bold: true
                }
            }
            ThemedText {
                objectName: half.objectName + "Name"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: half.name
                color: half.shiny ? half.accentColor : half.textColor
                font.pixelSize: 28
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                elide: Text.ElideRight
            }
            ThemedText {
                objectName: half.objectName + "Streak"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: half.streak > 0
                text: half.streak + qsTrId("Title/Streak")
                color: half.accentColor
                font.pixelSize: 16
                font.bold: true
            }
            ThemedText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: half.first
                //% "Moves first"
                text: qsTrId("Match/PlaysFirst")
                color: half.accentColor
                font.pixelSize: 16
                font.bold: true
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 0
        Half {
            id: opponentHalf
            objectName: "foundOpponent"
            name: view.model.opponentName
            rating: view.model.opponentRating
            gradeId: view.model.opponentGradeId
            streak: view.model.opponentStreak
            shiny: view.model.opponentShiny
            white: !view.model.playerIsWhite
            first: !view.model.playerIsWhite
        }
        Rectangle {
            width: parent.width
            height: 56
            color: "#231815"
            ThemedText {
                id: versus
                objectName: "foundVersus"
                anchors.centerIn: parent
                //% "VS"
                text: qsTrId("Match/Versus")
                color: Color.winTextColor
                font.pixelSize: 30
                font.bold: true
            }
        }
        Half {
            id: playerHalf
            objectName: "foundPlayer"
            name: view.model.playerName
            rating: view.model.playerRating
            gradeId: view.model.playerGradeId
            streak: view.model.playerStreak
            shiny: view.model.playerShiny
            white: view.model.playerIsWhite
            first: view.model.playerIsWhite
        }
    }

    // The opponent comes from the far side, the player from the near one; then the VS.
    SequentialAnimation {
        id: slideIn
        ParallelAnimation {
            NumberAnimation {
                target: opponentHalf; property: "x"; from: view.width; to: 0
                duration: 450; easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: playerHalf; property: "x"; from: -view.width; to: 0
                duration: 450; easing.type: Easing.OutCubic
            }
        }
        ParallelAnimation {
            NumberAnimation {
                target: versus; property: "scale"; from: 3; to: 1
                duration: 350; easing.type: Easing.OutBack
            }
            NumberAnimation { target: versus; property: "opacity"; from: 0; to: 1; duration: 350 }
        }
    }
}
