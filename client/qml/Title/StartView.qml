import QtQuick
import Zelbar

// The start screen's look: the game's name over the loading panel and its sign-in state.
Rectangle {
    id: view
    property int stage: StartController.LoadingFont
    property string playerId
    readonly property alias loadingPanel: loading
    readonly property alias alertPanel: alert
    signal practiceClicked
    signal tutorialClicked

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#5e4528" }
        GradientStop { position: 1.0; color: "#231815" }
    }

    ThemedText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.18
        //% "ZELBAR"
        text: qsTrId("Start/GameTitle")
        color: Color.winTextColor
        font.pixelSize: 56
        font.bold: true
        font.letterSpacing: 6
    }

    // Solo play needs no connection, so it is offered from the start.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.52
        spacing: 18
        z: 1
        PanelButton {
            objectName: "soloPlayButton"
            width: 240
            height: 56
            //% "Solo Play"
            text: qsTrId("Title/SoloPlay")
            onClicked: view.practiceClicked()
        }
        PanelButton {
            objectName: "tutorialButton"
            width: 240
            height: 56
            //% "Tutorial"
            text: qsTrId("Title/Tutorial")
            onClicked: view.tutorialClicked()
        }
    }

    LoadingPanelView {
        id: loading
        anchors.fill: parent
    }

    ThemedText {
        objectName: "signInState"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        color: "white"
        opacity: 0.85
        font.pixelSize: 14
        text: view.stageText()
    }

    function stageText() {
        switch (view.stage) {
        case StartController.LoadingFont:
            //% "Loading the font ..."
            return qsTrId("Start/StageLoadingFont")
        case StartController.PreparingBackend:
            //% "Connecting ..."
            return qsTrId("Start/StagePreparingBackend")
        case StartController.SigningIn:
            //% "Signing in ..."
            return qsTrId("Start/StageSigningIn")
        case StartController.SignedIn:
            //% "Signed in: %1"
            return qsTrId("Start/StageSignedIn").arg(view.playerId)
        }
        //% "Could not start."
        return qsTrId("Start/StageError")
    }

    AlertPanelView {
        id: alert
        anchors.fill: parent
        z: 2
    }
}
