import QtQuick
import Zelbar

// Solo play against the computer, and the tutorial.
Item {
    id: solo
    signal practiceClicked
    signal tutorialClicked
    Column {
        anchors.centerIn: parent
        spacing: 18
        PanelButton {
            objectName: "soloPlayButton"
            width: 240
            height: 56
            //% "Solo Play"
            text: qsTrId("Title/SoloPlay")
            onClicked: solo.practiceClicked()
        }
        PanelButton {
            objectName: "tutorialButton"
            width: 240
            height: 56
            //% "Tutorial"
            text: qsTrId("Title/Tutorial")
            onClicked: solo.tutorialClicked()
        }
    }
}
