import QtQuick
import Zelbar

// One choice among a few options: the label above, the option between two arrows.
Item {
    id: selector
    property string label
    property var options: []
    property int index: 0
    signal picked(int index)
    implicitHeight: 78
    implicitWidth: 300

    ThemedText {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        text: selector.label
        color: Color.darkBrownTextColor
        font.pixelSize: 16
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    Row {
        anchors.top: caption.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        PanelButton {
            objectName: selector.objectName + "Previous"
            width: 44
            text: "<"
            onClicked: selector.picked((selector.index + selector.options.length - 1)
                                       % selector.options.length)
        }
        Rectangle {
            width: 180
            height: 44
            radius: 8
            color: "#fff4dc"
            ThemedText {
                objectName: selector.objectName + "Value"
                anchors.fill: parent
                anchors.margins: 4
                text: selector.options.length > 0 ? selector.options[selector.index] : ""
                color: Color.darkBrownTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }
        PanelButton {
            objectName: selector.objectName + "Next"
            width: 44
            text: ">"
            onClicked: selector.picked((selector.index + 1) % selector.options.length)
        }
    }
}
