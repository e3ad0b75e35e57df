import QtQuick
import Zelbar

// The end of a match over the board: the headline, the reason, and then the buttons.
Item {
    id: view
    required property ResultBaseView model
    property string notice
    // Whether the match can be kept among the replays, and whether it was (1) or failed (2).
    property bool replayOffered: false
    property int replayState: 0
    signal saveReplayClicked
    visible: model.shown
    // A dark headline colour (a loss) stands on a light plate, a light one on a dark plate, so
    // both read clearly over the board.
    readonly property color textColor: model.resultColor
    readonly property bool darkText:
        0.299 * textColor.r + 0.587 * textColor.g + 0.114 * textColor.b < 0.5
    readonly property color plateColor: darkText ? "#fff4dc" : "#e6231815"

    Rectangle {
        anchors.fill: parent
        color: "#90000000"
    }
    MouseArea { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 560)
        spacing: 16

        Rectangle {
            objectName: "resultPlate"
            width: parent.width
            height: headline.implicitHeight + 16
            radius: 12
            color: view.plateColor
            ThemedText {
                id: headline
                objectName: "resultText"
                anchors.centerIn: parent
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                text: view.model.resultText
                color: view.textColor
                font.pixelSize: 52
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
            }
        }
        Row {
            objectName: "perfectGameEffects"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.model.perfectGameEffectsVisible
            spacing: 10
            Repeater {
                model: 5
                Rectangle {
                    width: 18
                    height: 18
                    rotation: 45
                    color: Color.winTextColor
                }
            }
        }
        Rectangle {
            objectName: "reasonPanel"
            visible: view.model.reasonVisible
            width: parent.width
            height: reason.implicitHeight + 20
            radius: 10
            color: view.plateColor
            ThemedText {
                id: reason
                objectName: "reasonText"
                anchors.centerIn: parent
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.model.reasonText
                color: view.model.resultColor
                font.pixelSize: 18
            }
        }
        ThemedText {
            objectName: "saveNotice"
            visible: view.notice.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.notice
            font.pixelSize: 15
            style: Text.Outline
            styleColor: "#231815"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            visible: view.model.buttonsVisible
            PanelButton {
                objectName: "againButton"
                visible: view.model.againVisible
                width: 220
                height: 52
                //% "Again"
                text: qsTrId("Match/Again")
                onClicked: view.model.AgainClicked()
            }
            PanelButton {
                objectName: "titleButton"
                width: 220
                height: 52
                //% "Title"
                text: qsTrId("Match/ToTitle")
                onClicked: view.model.TitleClicked()
            }
            PanelButton {
                objectName: "shareButton"
                width: 220
                height: 52
                //% "Share"
                text: qsTrId("Match/Share")
                onClicked: view.model.ShareClicked()
            }
            PanelButton {
                objectName: "saveReplayButton"
                visible: view.replayOffered
                width: 220
                height: 52
                opacity: view.replayState === 1 ? 0.6 : 1
                text: view.replayState === 1
                      //% "Replay saved"
                      ? qsTrId("Match/ReplaySaved")
                      : view.replayState === 2
                        //% "Saving failed"
                        ? qsTrId("Match/ReplaySaveFailed")
                        //% "Save replay"
                        : qsTrId("Match/SaveReplay")
                onClicked: view.saveReplayClicked()
            }
        }
    }
}
