import QtQuick
import Zelbar

// The rated modes' view: the season and mode, its rules, and the start of a rated match.
Item {
    id: home
    property var title
    // The panels shrink and grow with the player view when the mode changes (TitleView).
    readonly property alias panels: panels

    Column {
        id: panels
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 24

        Rectangle {
            id: rulePanel
            objectName: "rulePanel"
            width: 320
            height: 110
            radius: 14
            color: "#fff4dc"
            ThemedText {
                objectName: "ruleText"
                anchors.top: parent.top
                anchors.topMargin: 14
                anchors.horizontalCenter: parent.horizontalCenter
                color: Color.darkBrownTextColor
                font.pixelSize: 20
                font.bold: true
                text: home.title ? home.title.ruleText : ""
            }
            PanelButton {
                objectName: "ruleButton"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                //% "Rules"
                text: qsTrId("Title/RulesButton")
                onClicked: home.title.TapRule()
            }
            SequentialAnimation on scale {
                id: pulse
                running: home.visible
                loops: Animation.Infinite
                NumberAnimation { to: 1.04; duration: 1500; easing.type: Easing.OutQuart }
                NumberAnimation { to: 1.0; duration: 500; easing.type: Easing.OutQuart }
            }
        }

        PanelButton {
            id: startButton
            objectName: "startButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 64
            //% "Rated Match"
            text: qsTrId("Title/StartRatedMatch")
            onClicked: home.title.TapStart()
        }
    }
}
