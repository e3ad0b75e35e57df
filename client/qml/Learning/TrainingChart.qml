import QtQuick
import QtCharts
import Zelbar

// One plot of a training log against the steps: a line per column, growing as rows arrive.
ChartView {
    id: chart
    property TrainingLogModel log
    // [{ column: "winner_first", name: "ZelbarWinner/First" }, ...]
    property var columns: []
    // A fixed range for shares; otherwise the range follows the data.
    property bool unitRange: false
    property int pointCount: 0
    property var _lines: []
    property real _low: Infinity
    property real _high: -Infinity

    antialiasing: true
    backgroundColor: "#22323c"
    backgroundRoundness: 6
    titleColor: "#f4efe4"
    titleFont.pixelSize: 14
    legend.labelColor: "#f4efe4"
    legend.alignment: Qt.AlignBottom
    legend.font.pixelSize: 11
    // One line needs no legend: the title names it.
    legend.visible: columns.length > 1
    margins { top: 4; bottom: 4; left: 4; right: 4 }

    ValueAxis {
        id: xAxis
        min: 0
        max: 1
        labelFormat: "%.3g"
        labelsColor: "#c9c2b4"
        labelsFont.pixelSize: 10
        gridLineColor: "#38505d"
        tickCount: 5
    }
    ValueAxis {
        id: yAxis
        min: 0
        max: 1
        labelFormat: "%.3g"
        labelsColor: "#c9c2b4"
        labelsFont.pixelSize: 10
        gridLineColor: "#38505d"
        tickCount: 3
    }

    function rebuild() {
        removeAllSeries()
        const lines = []
        for (const c of columns)
            lines.push({ column: c.column, series: createSeries(ChartView.SeriesTypeLine, c.name, xAxis, yAxis) })
        _lines = lines
        _low = Infinity
        _high = -Infinity
        pointCount = 0
        xAxis.min = 0
        xAxis.max = 1
        yAxis.min = 0
        yAxis.max = 1
        if (log && log.rowCount > 0)
            append(0, log.rowCount - 1)
    }

    function append(first, last) {
        let added = 0
        for (let row = first; row <= last; ++row) {
            const x = log.value(row, "steps")
            if (isNaN(x))
                continue
            xAxis.max = Math.max(xAxis.max, x)
            for (const line of _lines) {
                const y = log.value(row, line.column)
                if (isNaN(y))
                    continue
                line.series.append(x, y)
                _low = Math.min(_low, y)
                _high = Math.max(_high, y)
                ++added
            }
        }
        pointCount += added
        if (!unitRange && _low <= _high) {
            const pad = Math.max((_high - _low) * 0.08, Math.abs(_high) * 0.02, 1e-6)
            yAxis.min = _low - pad
            yAxis.max = _high + pad
        }
    }

    Component.onCompleted: rebuild()

    Connections {
        target: chart.log
        function onRowsAppended(first, last) { chart.append(first, last) }
        function onRowsReset() { chart.rebuild() }
    }
}
