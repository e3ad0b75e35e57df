import QtQuick

// Stands in for a screen whose controllers come later.
Rectangle {
    property string sceneName
    color: "#2b1d18"

    Text {
        anchors.centerIn: parent
        text: sceneName
        color: "white"
        font.pixelSize: 24
    }
}
