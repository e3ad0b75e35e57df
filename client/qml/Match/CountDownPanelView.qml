import QtQuick
import Zelbar

// The start countdown: the number, and a copy of it that grows and fades.
Item {
    id: view
    required property CountDownPanel model
    visible: model.shown

    ThemedText {
        id: display
        objectName: "countDownText"
        anchors.centerIn: parent
        text: view.model.displayText
        color: Color.winTextColor
        font.pixelSize: 96
        font.bold: true
        style: Text.Outline
        styleColor: "#231815"
    }
    ThemedText {
        id: expansion
        anchors.centerIn: parent
        text: display.text
        color: Color.winTextColor
        font.pixelSize: 96
        font.bold: true
        opacity: 0
    }

    function startExpand() {
        display.opacity = 1
        expansion.scale = 1
        expansion.opacity = 1
        expand.restart()
    }
    Component.onCompleted: view.model.Expand.connect(view.startExpand)
    ParallelAnimation {
        id: expand
        NumberAnimation { target: expansion; property: "scale"; to: 5; duration: 1000; easing.type: Easing.OutSine }
        NumberAnimation { target: expansion; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.OutSine }
        SequentialAnimation {
            PauseAnimation { duration: 500 }
            NumberAnimation { target: display; property: "opacity"; to: 0; duration: 500 }
        }
    }
}
