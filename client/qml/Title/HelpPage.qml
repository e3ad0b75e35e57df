import QtQuick
import Zelbar

// Help: eight sections on the rules, the controls and the computer opponents.
Item {
    id: page
    objectName: "helpPage"
    property int section: 0
    readonly property var bodies: [
        //% "Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice."
        qsTrId("Help/ObjectiveBody"),
        //% "A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move."
        qsTrId("Help/HowToMoveBody"),
        //% "Tap one of your dice to see where it can go, then tap a highlighted square to move it there."
        qsTrId("Help/WayToOperateBody"),
        //% "When the same position arises for the fourth time, the match ends in a draw."
        qsTrId("Help/RepetitionBody"),
        //% "An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one."
        qsTrId("Help/HighJumpDiceBody"),
        //% "A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power."
        qsTrId("Help/TallDicesBody"),
        //% "Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season."
        qsTrId("Help/GradesBody"),
        //% "Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only."
        qsTrId("Help/OpponentsBody")
    ]

    IndexList {
        id: sections
        x: 12
        width: parent.width - 24
        titles: [
            //% "Objective"
            qsTrId("Help/ObjectiveTitle"),
            //% "How to move"
            qsTrId("Help/HowToMoveTitle"),
            //% "Controls"
            qsTrId("Help/WayToOperateTitle"),
            //% "Repetition"
            qsTrId("Help/RepetitionTitle"),
            //% "High-jump dice"
            qsTrId("Help/HighJumpDiceTitle"),
            //% "Stacked dice"
            qsTrId("Help/TallDicesTitle"),
            //% "Grades"
            qsTrId("Help/GradesTitle"),
            //% "Computer opponents"
            qsTrId("Help/OpponentsTitle")
        ]
        selected: page.section
        onPicked: (row) => page.section = row
    }

    Rectangle {
        x: 12
        y: sections.height + 12
        width: parent.width - 24
        height: parent.height - y - 12
        radius: 12
        color: "#fff4dc"
        ThemedText {
            objectName: "helpBody"
            anchors.fill: parent
            anchors.margins: 20
            wrapMode: Text.WordWrap
            color: Color.darkBrownTextColor
            font.pixelSize: 17
            text: page.bodies[page.section]
        }
    }
}
