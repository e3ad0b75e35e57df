import QtQuick
import Zelbar

// The tab bar: standard, variety, room and solo.
Rectangle {
    id: bar
    property int selectedTab: 0
    signal tapped(int tabType)
    height: 64
    color: "#231815"

    Row {
        anchors.fill: parent
        Repeater {
            model: [
                //% "Standard"
                qsTrId("Common/Standard"),
                //% "Variety"
                qsTrId("Common/Variety"),
                //% "Room"
                qsTrId("Title/RoomTab"),
                //% "Solo"
                qsTrId("Title/SoloTab")
            ]
            delegate: Rectangle {
                required property int index
                required property string modelData
                readonly property bool selected: bar.selectedTab === index
                objectName: "tab" + index
                width: bar.width / 4
                height: bar.height
                color: selected ? Qt.rgba(1, 177 / 255, 0, 1) : Qt.rgba(94 / 255, 69 / 255, 40 / 255, 1)
                border.color: "#231815"
                ThemedText {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.bold: true
                    // Both read at 4.5:1 or better on their tab colours.
                    color: parent.selected ? Color.darkBrownTextColor : "#f4efe4"
                    text: parent.modelData
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        SoundManager.PlaySE(SoundManager.ClickButton)
                        bar.tapped(parent.index)
                    }
                }
            }
        }
    }
}
