import QtQuick
import QtQuick.Window
import Zelbar

// The phone-shaped window. Screens are laid out for 390 x 844 and scaled to fit.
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
        width: 390
        height: 844
        anchors.centerIn: parent
        scale: Math.min(window.width / width, window.height / height)
        LayoutMirroring.enabled: LanguageManager.isRightToLeft
        LayoutMirroring.childrenInherit: true

        Item {
            id: sceneHost
            objectName: "sceneHost"
            anchors.fill: parent
        }
    }
}
