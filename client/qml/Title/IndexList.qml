import QtQuick
import Zelbar

// The index of a settings or help page: one row per section, the selected one highlighted.
Column {
    id: indexList
    property var titles: []
    property int selected: 0
    signal picked(int row)
    spacing: 4
    Repeater {
        model: indexList.titles
        delegate: Rectangle {
            required property int index
            required property string modelData
            objectName: "indexRow" + index
            width: parent.width
            height: 40
            radius: 6
            color: index === indexList.selected ? Color.winTextColor : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 51 / 255)
            ThemedText {
                anchors.fill: parent
                anchors.leftMargin: 10
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                font.pixelSize: 15
                color: parent.index === indexList.selected ? Color.darkBrownTextColor : "white"
                text: parent.modelData
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    SoundManager.PlaySE(SoundManager.ClickButton)
                    indexList.picked(parent.index)
                }
            }
        }
    }
}
