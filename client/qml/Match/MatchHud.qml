import QtQuick
import Zelbar

// Name plates and clocks of both players, the turn banners, the spectator counter and the
// retire, back and help buttons. Anchors only, so that a right-to-left language mirrors it.
Item {
    id: hud
    required property MatchView model
    readonly property bool mirrored: LayoutMirroring.enabled

    component Plate: Rectangle {
        id: plate
        property string name
        property string clock
        property string gradeId
        property bool white
        property bool shiny
        property bool active
        property bool unstable
        property string clockName
        width: Math.min(hud.width * 0.62, 250)
        height: 64
        radius: 12
        color: "#e6231815"
        border.color: active ? Color.winTextColor : "transparent"
        border.width: 3

        Rectangle {
            id: die
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 6
            color: plate.white ? "#f4efe4" : "#2a2622"
            border.color: "#8a7a60"
        }
        GradePicture {
            id: grade
            objectName: plate.objectName + "Grade"
            anchors.left: die.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: hud.model.gradesVisible ? 36 : 0
            height: 36
            visible: hud.model.gradesVisible
            gradeId: plate.gradeId
        }
        ThemedText {
            objectName: plate.objectName + "Name"
            anchors.left: grade.right
            anchors.leftMargin: 6
            anchors.right: clockText.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: plate.name
            color: plate.shiny ? Color.winTextColor : "white"
            font.pixelSize: 16
            font.bold: true
            // Long names shrink before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        ThemedText {
            id: clockText
            objectName: plate.clockName
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: plate.clock
            font.pixelSize: 22
            font.bold: true
        }
        ThemedText {
            objectName: plate.objectName + "Unstable"
            visible: plate.unstable
            anchors.top: parent.bottom
            anchors.topMargin: 2
            anchors.left: parent.left
            anchors.leftMargin: 8
            //% "Connection unstable"
            text: qsTrId("Match/ConnectionUnstable")
            color: "#ffb0a0"
            font.pixelSize: 13
            font.bold: true
            style: Text.Outline
            styleColor: "#231815"
        }
    }

    Plate {
        id: opponentPlate
        objectName: "opponentPlate"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        name: hud.model.opponentName
        clock: hud.model.opponentTimeLeftText
        clockName: "opponentClock"
        gradeId: hud.model.opponentGradeId
        white: !hud.model.playerIsWhite
        shiny: hud.model.opponentShiny
        active: hud.model.opponentThinking
        unstable: hud.model.opponentUnstable
    }

    Plate {
        id: playerPlate
        objectName: "playerPlate"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 96
        name: hud.model.playerName
        clock: hud.model.playerTimeLeftText
        clockName: "playerClock"
        gradeId: hud.model.playerGradeId
        white: hud.model.playerIsWhite
        shiny: hud.model.playerShiny
        active: hud.model.isMyTurn
        unstable: hud.model.playerUnstable
    }

    // The turn banner: centred and doubled while the countdown runs, then above the plate.
    ThemedText {
        id: turnBanner
        objectName: "turnBanner"
        visible: hud.model.turnPanelsVisible && opacity > 0
        opacity: hud.model.isMyTurn ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
        readonly property real sideX: hud.mirrored ? parent.width - width - 16 : 16
        x: hud.model.turnPanelCentered ? (parent.width - width) / 2 : sideX
        y: hud.model.turnPanelCentered ? parent.height * 0.3 : playerPlate.y - height - 8
        scale: hud.model.turnPanelCentered ? 2 : 1
        Behavior on x { NumberAnimation { duration: 500 } }
        Behavior on y { NumberAnimation { duration: 500 } }
        Behavior on scale { NumberAnimation { duration: 500 } }
        text: hud.model.playerTurnIsThinking ? qsTrId("Match/Thinking") : qsTrId("Match/YourTurn")
        color: Color.winTextColor
        font.pixelSize: 22
        font.bold: true
        style: Text.Outline
        styleColor: "#231815"
    }

    ThemedText {
        objectName: "opponentTurnBanner"
        visible: hud.model.turnPanelsVisible && opacity > 0
        opacity: hud.model.opponentThinking ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: opponentPlate.bottom
        anchors.topMargin: hud.model.opponentUnstable ? 24 : 8
        //% "THINKING..."
        text: qsTrId("Match/Thinking")
        color: "white"
        font.pixelSize: 18
        font.bold: true
        style: Text.Outline
        styleColor: "#231815"
    }

    // Retire (or, for a watched match or a replay, back) in the corner, help below it; each
    // keeps its place while another fades.
    PanelButton {
        id: retireButton
        objectName: "retireButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        visible: hud.model.retireVisible && opacity > 0
        // Taken only once it has faded in, and no longer once it has faded out.
        enabled: hud.model.retireEnabled ? opacity >= 1 : opacity > 0
        opacity: hud.model.retireEnabled ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
        width: 110
        //% "Retire"
        text: qsTrId("Match/Retire")
        onClicked: hud.model.TapRetire()
    }
    PanelButton {
        objectName: "backButton"
        anchors.fill: retireButton
        visible: hud.model.backVisible
        //% "Back"
        text: qsTrId("Match/Back")
        onClicked: hud.model.TapBack()
    }
    PanelButton {
        objectName: "matchHelpButton"
        visible: hud.model.helpVisible
        anchors.left: parent.left
        anchors.top: retireButton.bottom
        anchors.leftMargin: 12
        anchors.topMargin: 8
        width: 110
        text: qsTrId("TabMenu/Help")
        onClicked: hud.model.TapHelp()
    }

    Rectangle {
        objectName: "spectatorsPanel"
        visible: hud.model.spectatorsVisible && hud.model.spectatorsText !== "0"
        anchors.right: parent.right
        anchors.top: opponentPlate.bottom
        anchors.rightMargin: 12
        anchors.topMargin: 44
        width: spectators.implicitWidth + 20
        height: 30
        radius: 15
        color: "#e6231815"
        ThemedText {
            id: spectators
            objectName: "spectatorsText"
            anchors.centerIn: parent
            text: qsTrId("Records/Spectators") + "  " + hud.model.spectatorsText
            font.pixelSize: 14
            font.bold: true
        }
    }
}
