import QtQuick
import Zelbar

// The start screen's look: the game's name over the loading panel and its sign-in state.
Rectangle {
    id: view
    property string stage
    property string playerId
    readonly property alias loadingPanel: loading
    readonly property alias alertPanel: alert

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#5e4528" }
        GradientStop { position: 1.0; color: "#231815" }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.18
        text: "ZELBAR"
        color: Color.winTextColor
        font.pixelSize: 56
        font.bold: true
        font.letterSpacing: 6
        font.family: LanguageManager.loadedFontFamily
    }

    LoadingPanelView {
        id: loading
        anchors.fill: parent
    }

    Text {
        objectName: "signInState"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        color: "white"
        opacity: 0.85
        font.pixelSize: 14
        font.family: LanguageManager.loadedFontFamily
        text: view.stage === "SignedIn" ? "Signed in: " + view.playerId : view.stage
    }

    AlertPanelView {
        id: alert
        anchors.fill: parent
    }
}
