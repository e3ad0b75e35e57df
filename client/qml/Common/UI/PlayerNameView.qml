import QtQuick
import Zelbar

// A player's name as every screen shows it. A shiny name has a golden overlay that fades in
// and out over shineDuration and a band of light that sweeps across its letters.
Item {
    id: view
    property string playerName
    property bool isShinyName: false
    property int alignment: Text.AlignLeft
    property color color: "white"
    property int pixelSize: 18
    property bool bold: true
    property real shineDuration: 0.5
    readonly property alias text: label.text
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    component NameText: ThemedText {
        width: view.width
        height: view.height
        elide: Text.ElideRight
        horizontalAlignment: view.alignment
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: view.pixelSize
        font.bold: view.bold
        text: view.playerName
    }

    NameText {
        id: label
        objectName: "playerNameLabel"
        color: view.color
    }

    NameText {
        id: overlay
        objectName: "playerNameOverlay"
        visible: view.isShinyName
        color: "#ffd68f"
        opacity: 0
        SequentialAnimation on opacity {
            running: view.isShinyName && view.visible
            loops: Animation.Infinite
            NumberAnimation { to: 1; duration: view.shineDuration * 1000 }
            NumberAnimation { to: 0; duration: view.shineDuration * 1000 }
        }
    }

    // The band is a window onto a white copy of the name, moved across it.
    Item {
        id: band
        objectName: "playerNameShine"
        visible: view.isShinyName
        width: Math.max(8, view.pixelSize * 1.2)
        height: view.height
        clip: true
        x: -width
        NameText {
            x: -band.x
            color: "white"
            opacity: 0.9
        }
        SequentialAnimation on x {
            running: view.isShinyName && view.visible
            loops: Animation.Infinite
            NumberAnimation {
                from: -band.width
                to: view.width
                duration: view.shineDuration * 2000
                easing.type: Easing.InOutQuad
            }
            PauseAnimation { duration: view.shineDuration * 2000 }
        }
    }
}
