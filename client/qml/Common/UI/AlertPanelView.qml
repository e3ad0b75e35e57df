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
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                PanelButton {
                    objectName: "alertLeft1Button"
                    visible: panel.left1Visible
                    text: panel.left1Text
                    onClicked: panel.TapLeft1()
                }
                PanelButton {
                    objectName: "alertLeft2Button"
                    visible: panel.left2Visible
                    text: panel.left2Text
                    onClicked: panel.TapLeft2()
                }
                PanelButton {
                    objectName: "alertRightButton"
                    text: panel.rightText
                    onClicked: panel.TapRight()
                }
            }
        }
    }
}
