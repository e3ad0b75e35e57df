import QtQuick
import QtCharts
import Zelbar

// The engine's value of each position of a replay for the player, from -1 (lost) to 1 (won):
// a line that grows as the positions are judged, the largest swings marked, the current step
// as a vertical rule.
ChartView {
    id: chart
    property ReplayController replay
    property int currentStep: replay ? replay.currentTurn : 0
    // For the tests: the line of values and the number of swings marked.
    property alias valueLine: valueLine
    readonly property int swingCount: swingSeries.count

    antialiasing: true
    backgroundColor: "#2e221e"
    backgroundRoundness: 6
    legend.visible: false
    margins { top: 2; bottom: 2; left: 2; right: 2 }

    function addValue(step, value) {
        valueLine.append(step, value)
    }
    function markSwings() {
        swingSeries.clear()
        const values = replay.analysisValues
        for (const step of replay.swingSteps)
            swingSeries.append(step, values[step])
    }
    function moveCursor() {
        cursor.clear()
        cursor.append(currentStep, -1)
        cursor.append(currentStep, 1)
    }
    onCurrentStepChanged: moveCursor()
    Component.onCompleted: moveCursor()

    Connections {
        target: chart.replay
        function onAnalysisValueArrived(step, value) { chart.addValue(step, value) }
        function onAnalysisChanged() { chart.markSwings() }
    }

    ValueAxis {
        id: xAxis
        min: 0
        max: Math.max(1, replay ? replay.maxTurn : 1)
        labelFormat: "%d"
        labelsColor: "#c9c2b4"
        labelsFont.pixelSize: 10
        gridLineColor: "#4a3a34"
        tickCount: 5
    }
    ValueAxis {
        id: yAxis
        min: -1
        max: 1
        labelFormat: "%.1f"
        labelsColor: "#c9c2b4"
        labelsFont.pixelSize: 10
        gridLineColor: "#4a3a34"
        tickCount: 5
    }
    LineSeries {
        id: cursor
        axisX: xAxis
        axisY: yAxis
        color: "#8a7a70"
        width: 1
    }
    LineSeries {
        id: valueLine
        objectName: "analysisValueLine"
        axisX: xAxis
        axisY: yAxis
        color: "#f0c060"
        width: 2
    }
    ScatterSeries {
        id: swingSeries
        objectName: "analysisSwings"
        axisX: xAxis
        axisY: yAxis
        color: "#e0503c"
        borderColor: "#f4efe4"
        markerSize: 11
    }
}
