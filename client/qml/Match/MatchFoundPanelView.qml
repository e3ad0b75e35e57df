import QtQuick
import Zelbar

// The two players before the match: each half in the colour of its dice.
Item {
    id: view
    required property MatchFoundPanel model
    visible: opacity > 0
    opacity: model.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 300 } }

    component Half: Rectangle {
        id: half
        property string name
        property bool white
        property bool first
        width: parent.width
        height: 150
        color: white ? "#f4efe4" : "#2a2622"
        ThemedText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -12
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            text: half.name
            color: half.white ? "#231815" : "white"
            font.pixelSize: 28
            font.bold: true
            elide: Text.ElideRight
        }
        ThemedText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            visible: half.first
            //% "Moves first"
            text: qsTrId("Match/PlaysFirst")
            color: Color.winTextColor
            font.pixelSize: 16
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 0
        Half {
            objectName: "foundOpponent"
            name: view.model.opponentName
            white: !view.model.playerIsWhite
            first: !view.model.playerIsWhite
        }
        Rectangle {
            width: parent.width
            height: 56
            color: "#231815"
            ThemedText {
                anchors.centerIn: parent
                //% "VS"
                text: qsTrId("Match/Versus")
                color: Color.winTextColor
                font.pixelSize: 30
                font.bold: true
            }
        }
        Half {
            objectName: "foundPlayer"
            name: view.model.playerName
            white: view.model.playerIsWhite
            first: view.model.playerIsWhite
        }
    }
}
