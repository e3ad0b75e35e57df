import QtQuick
import Zelbar

// The ranking page: standard or variety, one list per published ranking, the own row dark.
Item {
    id: page
    property var ranking
    objectName: "rankingPage"

    Row {
        id: types
        x: 12
        spacing: 6
        Repeater {
            model: [
                //% "Standard"
                { title: qsTrId("Common/Standard"), type: "standard" },
                //% "Variety"
                { title: qsTrId("Common/Variety"), type: "variety" }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: "rankingType_" + modelData.type
                width: (page.width - 24 - 6) / 2
                height: 40
                radius: 6
                readonly property bool chosen: page.ranking.type === modelData.type
                color: chosen ? Color.winTextColor : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 51 / 255)
                ThemedText {
                    anchors.centerIn: parent
                    font.pixelSize: 16
                    font.bold: true
                    color: parent.chosen ? Color.darkBrownTextColor : "white"
                    text: parent.modelData.title
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        SoundManager.PlaySE(SoundManager.ClickButton)
                        page.ranking.SelectType(parent.modelData.type)
                    }
                }
            }
        }
    }

    Row {
        id: toggles
        x: 12
        y: types.height + 8
        spacing: 6
        Repeater {
            model: page.ranking.toggleLabels
            delegate: Rectangle {
                required property int index
                required property string modelData
                objectName: "rankingToggle" + index
                width: (page.width - 24 - 12) / 3
                height: 36
                radius: 18
                color: "#fff4dc"
                border.color: index === page.ranking.toggle ? Color.winTextColor : "transparent"
                border.width: 3
                ThemedText {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.pixelSize: 15
                    font.bold: true
                    color: parent.index === page.ranking.toggle ? "black" : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 51 / 255)
                    text: parent.modelData
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        SoundManager.PlaySE(SoundManager.ClickButton)
                        page.ranking.SelectToggle(parent.index)
                    }
                }
            }
        }
    }

    Rectangle {
        id: frame
        x: 12
        y: toggles.y + 44
        width: parent.width - 24
        height: parent.height - y - 12
        radius: 12
        color: "#fff4dc"
        clip: true

        ThemedText {
            objectName: "rankingEmpty"
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: page.ranking.loaded && !page.ranking.loading
                     && (page.ranking.toggleLabels.length === 0
                         || page.ranking.lists[page.ranking.toggle].count === 0)
            color: Color.darkBrownTextColor
            font.pixelSize: 17
            //% "Nobody is ranked yet this season."
            text: qsTrId("Ranking/Empty")
        }

        Repeater {
            model: page.ranking.lists
            delegate: ListView {
                id: list
                required property int index
                required property var modelData
                objectName: "rankingList" + index
                anchors.fill: parent
                anchors.margins: 6
                visible: index === page.ranking.toggle
                clip: true
                model: modelData
                // The own row is jumped to once, the first time this list shows it.
                property bool firstShowing: true
                function jumpToOwnRow() {
                    if (firstShowing && visible && modelData.myIndex !== 0) {
                        positionViewAtIndex(modelData.myIndex, ListView.Center)
                        firstShowing = false
                    }
                }
                onVisibleChanged: jumpToOwnRow()
                Connections {
                    target: list.modelData
                    function onMyIndexChanged() { list.jumpToOwnRow() }
                }
                delegate: RankingRow {
                    width: list.width
                }
            }
        }
    }

    PageStatus {
        anchors.fill: parent
        loading: page.ranking.loading
        errorText: page.ranking.errorText
        onRetry: page.ranking.Activate()
    }
}
