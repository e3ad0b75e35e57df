import QtQuick
import QtQuick.Layouts
import Zelbar

// The plots of a training run, read from its log as the trainer writes it.
Item {
    id: plots
    property TrainingLogModel log

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Text {
            objectName: "logStatus"
            Layout.fillWidth: true
            text: plots.log ? plots.log.status : ""
            color: "#c9c2b4"
            font.pixelSize: 13
            elide: Text.ElideMiddle
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 2
            columnSpacing: 6
            rowSpacing: 6

            TrainingChart {
                objectName: "plotStatistics"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Winners and perfect games"
                log: plots.log
                unitRange: true
                columns: [
                    { column: "winner_first", name: "ZelbarWinner/First" },
                    { column: "winner_second", name: "ZelbarWinner/Second" },
                    { column: "perfect_first", name: "ZelbarPerfect/First" },
                    { column: "perfect_second", name: "ZelbarPerfect/Second" }
                ]
            }
            TrainingChart {
                objectName: "plotEpisodeLength"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Mean episode length (moves)"
                log: plots.log
                columns: [{ column: "mean_episode_length", name: "moves per episode" }]
            }
            TrainingChart {
                objectName: "plotEasy"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Evaluation against Easy (score)"
                log: plots.log
                unitRange: true
                columns: [{ column: "easy_score", name: "greedy score vs Easy" }]
            }
            TrainingChart {
                objectName: "plotLosses"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "PPO losses"
                log: plots.log
                columns: [
                    { column: "policy_loss", name: "policy loss" },
                    { column: "value_loss", name: "value loss" }
                ]
            }
            TrainingChart {
                objectName: "plotEntropy"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Policy entropy"
                log: plots.log
                columns: [{ column: "entropy", name: "entropy" }]
            }
        }
    }
}
