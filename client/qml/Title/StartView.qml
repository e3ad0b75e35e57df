import QtQuick
import Zelbar

// The start screen's look: the game's name over the loading panel and where start-up is.
Rectangle {
    id: view
    property int stage: StartController.LoadingFont
    readonly property alias loadingPanel: loading
    readonly property alias alertPanel: alert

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

    LoadingPanelView {
        id: loading
        anchors.fill: parent
    }

    ThemedText {
        objectName: "startStage"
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
        case StartController.CheckingMaintenance:
        case StartController.CheckingVersion:
            //% "Checking for updates ..."
            return qsTrId("Start/StageChecking")
        case StartController.SigningIn:
            //% "Signing in ..."
            return qsTrId("Start/StageSigningIn")
        case StartController.GatheringTitleData:
        case StartController.AskingPermission:
        case StartController.Done:
            //% "Getting ready ..."
            return qsTrId("Start/StageGettingReady")
        case StartController.Maintenance:
        case StartController.UpdateRequired:
            return ""
        }
        //% "Could not start."
        return qsTrId("Start/StageError")
    }

    AlertPanelView {
        id: alert
        objectName: "startAlert"
        anchors.fill: parent
        z: 2
    }
}
