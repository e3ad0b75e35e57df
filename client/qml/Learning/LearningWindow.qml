import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelbar

// The training screen: self-play boards on one side, the training run's plots on the other
// (below them in a tall window).
Window {
    id: window
    property int boardCount: 2
    property string logPath: ""
    readonly property bool wide: width >= height
    width: 1280
    height: 800
    minimumWidth: 480
    minimumHeight: 480
    visible: true
    color: "#14222b"
    title: "Zelbar training"

    LearningController {
        id: learningController
        objectName: "LearningController"
    }

    TrainingLogModel {
        id: trainingLog
        objectName: "trainingLog"
        path: window.logPath
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Text {
            objectName: "statisticsLine"
            Layout.fillWidth: true
            color: "#f4efe4"
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            text: "Episodes " + learningController.episodes
                  + "   ZelbarWinner/First " + learningController.winnerFirst.toFixed(3)
                  + "   ZelbarWinner/Second " + learningController.winnerSecond.toFixed(3)
                  + "   ZelbarPerfect/First " + learningController.perfectFirst.toFixed(3)
                  + "   ZelbarPerfect/Second " + learningController.perfectSecond.toFixed(3)
                  + "   model " + learningController.modelVersion + ": "
                  + (learningController.modelPath.startsWith(":/") ? "the shipped model"
                                                                  : learningController.modelPath)
        }

        Rectangle {
            objectName: "modelError"
            Layout.fillWidth: true
            Layout.preferredHeight: errorText.implicitHeight + 16
            visible: learningController.modelError !== ""
            color: "#6b1d1d"
            radius: 4
            Text {
                id: errorText
                objectName: "modelErrorText"
                anchors.fill: parent
                anchors.margins: 8
                wrapMode: Text.Wrap
                color: "#ffffff"
                font.pixelSize: 14
                text: learningController.modelError
                      + (learningController.playing ? "; still playing model " + learningController.modelVersion
                                            : "; the boards wait for a readable model")
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: window.wide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 8

            Grid {
                id: boards
                objectName: "boards"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: window.wide ? window.width * 0.5 : window.width
                Layout.preferredHeight: window.wide ? window.height : window.height * 0.45
                // As square a grid as the count allows, in the shape of the space.
                columns: Math.max(1, Math.round(Math.sqrt(window.boardCount * width / Math.max(1, height) / 0.7)))
                readonly property int rowCount: Math.ceil(window.boardCount / columns)
                spacing: 6
                Repeater {
                    model: window.boardCount
                    LearningBoardView {
                        controller: learningController
                        width: (boards.width - boards.spacing * (boards.columns - 1)) / boards.columns
                        height: (boards.height - boards.spacing * (boards.rowCount - 1)) / boards.rowCount
                    }
                }
            }

            TrainingPlots {
                objectName: "plots"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: window.wide ? window.width * 0.5 : window.width
                Layout.preferredHeight: window.wide ? window.height : window.height * 0.55
                log: trainingLog
            }
        }
    }
}
