import QtQuick
import Zelbar

// A saved match played back: the board, the players' plates, and the step buttons.
Item {
    id: scene

    MatchView { id: hudModel }

    ReplayController {
        id: controller
        objectName: "ReplayController"
        matchStage: stage
        matchView: hudModel
        alertPanel: alert
    }

    MatchStage {
        id: stage
        objectName: "matchStage"
        anchors.fill: parent
        anchors.bottomMargin: replayBar.height + analysisPanel.height
    }

    MatchHud {
        anchors.fill: parent
        anchors.bottomMargin: replayBar.height + analysisPanel.height
        model: hudModel
    }

    Rectangle {
        id: analysisPanel
        objectName: "analysisPanel"
        anchors.bottom: replayBar.top
        width: parent.width
        height: Math.min(220, scene.height * 0.22)
        color: "#231815"

        ThemedText {
            id: analysisTitle
            x: 14
            y: 6
            font.pixelSize: 14
            color: "#c9c2b4"
            text: controller.analysisFailed
                  //% "The engine could not judge this match."
                  ? qsTrId("Replay/AnalysisUnavailable")
                  //% "Your chances, as the engine sees them"
                  : qsTrId("Replay/AnalysisTitle")
        }
        ReplayAnalysisChart {
            objectName: "analysisChart"
            anchors.fill: parent
            anchors.topMargin: analysisTitle.height + 6
            replay: controller
        }
    }

    Rectangle {
        id: replayBar
        objectName: "replayView"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 132
        color: "#231815"

        ThemedText {
            objectName: "replayReason"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 17
            color: Color.winTextColor
            text: controller.reasonText
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            spacing: 20
            PanelButton {
                objectName: "replayBack"
                width: 96
                height: 56
                opacity: controller.currentTurn > 0 ? 1 : 0.4
                text: "\u25C0"
                onClicked: controller.Back()
            }
            ThemedText {
                objectName: "replayTurn"
                width: 90
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 22
                font.bold: true
                text: controller.turnText
            }
            PanelButton {
                objectName: "replayNext"
                width: 96
                height: 56
                opacity: controller.currentTurn < controller.maxTurn ? 1 : 0.4
                text: "\u25B6"
                onClicked: controller.Next()
            }
        }
    }

    AlertPanelView {
        id: alert
        objectName: "alertPanel"
        anchors.fill: parent
    }
}
