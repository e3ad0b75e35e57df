import QtQuick
import Zelbar

// Stands in for a screen whose controllers come later.
Rectangle {
    property string sceneName
    color: "#2b1d18"

    ThemedText {
        objectName: "placeholderText"
        anchors.centerIn: parent
        //% "Coming soon"
        text: qsTrId("Common/ComingSoon")
        font.pixelSize: 24
    }
}
