import QtQuick
import QtQuick.Window
import Zelbar

// The window. Screens are laid out for at least 390 x 844 and scaled to fit; the longer side
// of another aspect gives them more room, so every screen fills the window.
Window {
    id: window
    width: 390
    height: 844
    minimumWidth: 195
    minimumHeight: 422
    visible: true
    color: "#231815"
    title: "Zelbar"

    Item {
        id: stage
        readonly property real fit: Math.min(window.width / 390, window.height / 844)
        width: window.width / fit
        height: window.height / fit
        anchors.centerIn: parent
        scale: fit
        LayoutMirroring.enabled: LanguageManager.isRightToLeft
        LayoutMirroring.childrenInherit: true

        Item {
            id: sceneHost
            objectName: "sceneHost"
            anchors.fill: parent
        }
    }
}
