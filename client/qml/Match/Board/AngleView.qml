import QtQuick
import Zelbar

// The camera buttons: turn left, the three viewing angles, turn right.
Row {
    id: angleView
    signal leftClicked()
    signal rightClicked()
    signal angleToggled(int index, bool on)
    property int currentAngle: 1
    readonly property Item leftRotateButton: leftButton
    readonly property Item rightRotateButton: rightButton
    readonly property var toggles: [toggleRepeater.itemAt(0), toggleRepeater.itemAt(1), toggleRepeater.itemAt(2)]
    spacing: 10

    component RoundButton: Rectangle {
        id: button
        property alias label: caption.text
        property bool checked: false
        signal clicked()
        width: 56
        height: 56
        radius: 28
        color: checked ? "#f0c850" : "#d0202428"
        border.color: "#f2ead8"
        border.width: 2
        Text {
            id: caption
            anchors.centerIn: parent
            color: button.checked ? "#2a2000" : "#f2ead8"
            font.pixelSize: 24
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    RoundButton {
        id: leftButton
        objectName: "rotateLeftButton"
        label: "\u21BA"
        onClicked: angleView.leftClicked()
    }
    Repeater {
        id: toggleRepeater
        model: 3
        RoundButton {
            required property int index
            objectName: "angleToggle" + index
            label: String(index + 1)
            checked: angleView.currentAngle === index
            onClicked: {
                if (angleView.currentAngle === index)
                    return
                angleView.angleToggled(angleView.currentAngle, false)
                angleView.currentAngle = index
                angleView.angleToggled(index, true)
            }
        }
    }
    RoundButton {
        id: rightButton
        objectName: "rotateRightButton"
        label: "\u21BB"
        onClicked: angleView.rightClicked()
    }
}
