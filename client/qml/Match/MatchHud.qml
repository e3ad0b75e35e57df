import QtQuick
import Zelbar

// Name plates and clocks of both players, the turn banners and the retire button.
Item {
    id: hud
    required property MatchView model

    component Plate: Rectangle {
        id: plate
        property string name
        property string clock
        property bool white
        property bool shiny
        property bool active
        property string clockName
        width: 180
        height: 64
        radius: 12
        color: "#cc231815"
        border.color: active ? Color.winTextColor : "transparent"
        border.width: 3

        Rectangle {
            id: die
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 6
            color: plate.white ? "#f4efe4" : "#2a2622"
            border.color: "#8a7a60"
        }
        ThemedText {
            anchors.left: die.right
            anchors.leftMargin: 8
            anchors.right: clockText.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: plate.name
            color: plate.shiny ? Color.winTextColor : "white"
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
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
    }

    Plate {
        objectName: "opponentPlate"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        name: hud.model.opponentName
        clock: hud.model.opponentTimeLeftText
        clockName: "opponentClock"
        white: !hud.model.playerIsWhite
        shiny: hud.model.opponentShiny
        active: !hud.model.isMyTurn
    }

    Plate {
        objectName: "playerPlate"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 96
        name: hud.model.playerName
        clock: hud.model.playerTimeLeftText
        clockName: "playerClock"
        white: hud.model.playerIsWhite
        shiny: hud.model.playerShiny
        active: hud.model.isMyTurn
    }

    // The turn banner: centred and doubled while the countdown runs, then above the plate.
    ThemedText {
        id: turnBanner
        objectName: "turnBanner"
        visible: hud.model.turnPanelsVisible && opacity > 0
        opacity: hud.model.isMyTurn ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
        x: hud.model.turnPanelCentered ? (parent.width - width) / 2 : 16
        y: hud.model.turnPanelCentered ? parent.height * 0.3 : parent.height - 200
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
        opacity: hud.model.isMyTurn || hud.model.turnPanelCentered ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500 } }
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 86
        //% "THINKING..."
        text: qsTrId("Match/Thinking")
        color: "white"
        font.pixelSize: 18
        font.bold: true
        style: Text.Outline
        styleColor: "#231815"
    }

    PanelButton {
        objectName: "retireButton"
        visible: hud.model.retireVisible
        enabled: hud.model.retireEnabled
        opacity: hud.model.retireEnabled ? 1 : 0.4
        Behavior on opacity { NumberAnimation { duration: 500 } }
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        width: 110
        //% "Retire"
        text: qsTrId("Match/Retire")
        onClicked: hud.model.RetireClicked()
    }
}
