import QtQuick
import Zelbar

AlertPanel {
    id: panel

    Rectangle {
        anchors.fill: parent
        color: "#a0000000"
        MouseArea { anchors.fill: parent }  // the alert is modal
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 48
        height: content.height + 40
        radius: 16
        color: "#fff8ec"

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 16

            ThemedText {
                objectName: "alertTitle"
                visible: panel.titleVisible
                width: parent.width
                text: panel.titleText
                font.pixelSize: 22
                font.bold: true
                color: Color.darkBrownTextColor
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            ThemedText {
                objectName: "alertBody"
                visible: panel.bodyVisible
                width: parent.width
                text: panel.bodyText
                font.pixelSize: 17
                color: Color.darkBrownTextColor
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                onLinkActivated: link => HyperlinkUI.OpenLink(link)
            }
            // Side by side while they fit; one under another otherwise (three answers, long
            // words in some languages).
            Grid {
                id: actions
                readonly property int count: 1 + (panel.left1Visible ? 1 : 0)
                                             + (panel.left2Visible ? 1 : 0)
                readonly property bool stacked: count * 120 + (count - 1) * spacing > content.width
                anchors.horizontalCenter: parent.horizontalCenter
                columns: stacked ? 1 : count
                spacing: 12
                PanelButton {
                    objectName: "alertLeft1Button"
                    visible: panel.left1Visible
                    width: actions.stacked ? content.width : 120
                    text: panel.left1Text
                    onClicked: panel.TapLeft1()
                }
                PanelButton {
                    objectName: "alertLeft2Button"
                    visible: panel.left2Visible
                    width: actions.stacked ? content.width : 120
                    text: panel.left2Text
                    onClicked: panel.TapLeft2()
                }
                PanelButton {
                    objectName: "alertRightButton"
                    width: actions.stacked ? content.width : 120
                    text: panel.rightText
                    onClicked: panel.TapRight()
                }
            }
        }
    }
}
