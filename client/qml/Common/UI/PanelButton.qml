import QtQuick
import Zelbar

// A plain button of the panels; plays the click effect.
Rectangle {
    id: button
    property alias text: label.text
    signal clicked
    width: 120
    height: 44
    radius: 10
    color: mouse.pressed ? "#c98f00" : Color.winTextColor

    ThemedText {
        id: label
        anchors.centerIn: parent
        // A long translation shrinks to the button rather than run over its edges.
        width: Math.max(0, parent.width - 12)
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        color: Color.darkBrownTextColor
        font.pixelSize: 18
        font.bold: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: {
            SoundManager.PlaySE(SoundManager.ClickButton)
            button.clicked()
        }
    }
}
