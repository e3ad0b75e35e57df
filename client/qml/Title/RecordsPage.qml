import QtQuick
import Zelbar

// The records page: every season the player has a record of, and the chosen record.
Item {
    id: page
    property var records
    objectName: "recordsPage"

    // Two cells a row; more seasons than fit scroll.
    Flickable {
        id: index
        objectName: "recordsIndex"
        x: 12
        width: parent.width - 24
        height: Math.min(cells.height, 3 * 46 - 6)
        contentHeight: cells.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Flow {
            id: cells
            width: parent.width
            spacing: 6
            Repeater {
                model: page.records.indexTitles
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    objectName: "recordsIndexCell" + index
                    width: (cells.width - 6) / 2
                    height: 40
                    radius: 6
                    color: index === page.records.selected ? Color.winTextColor : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 51 / 255)
                    ThemedText {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        font.pixelSize: 15
                        color: parent.index === page.records.selected ? Color.darkBrownTextColor : "white"
                        text: parent.modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            SoundManager.PlaySE(SoundManager.ClickButton)
                            page.records.Select(parent.index)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: card
        objectName: "recordsContent"
        x: 12
        y: index.height + 8
        width: parent.width - 24
        height: parent.height - y - 12
        radius: 12
        color: "#fff4dc"
        visible: page.records.loaded
        readonly property var grade: page.records.grade

        Column {
            id: gradeCell
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 4
            PlayerNameView {
                objectName: "recordsPlayerName"
                width: parent.width
                height: 30
                pixelSize: 22
                color: Color.darkBrownTextColor
                isShinyName: true
                playerName: page.records.playerName
            }
            Row {
                spacing: 12
                visible: card.grade.gradeVisible === true
                GradePicture {
                    objectName: "recordsGradePicture"
                    width: 44
                    height: 44
                    gradeId: card.grade.gradeId || "0"
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: gradeName.implicitWidth + 20
                    height: 30
                    radius: 15
                    color: "#5e4528"
                    gradient: card.grade.platinum ? platinumGradient : null
                    ThemedText {
                        id: gradeName
                        objectName: "recordsGradeName"
                        anchors.centerIn: parent
                        font.pixelSize: 15
                        font.bold: true
                        color: card.grade.gradeColor || "white"
                        text: card.grade.gradeName || ""
                    }
                }
                ThemedText {
                    objectName: "recordsRating"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 17
                    color: Color.darkBrownTextColor
                    text: "RATING " + (card.grade.rating || "")
                }
            }
            ThemedText {
                objectName: "recordsRank"
                visible: text !== ""
                font.pixelSize: 16
                color: Color.darkBrownTextColor
                text: card.grade.rankText || ""
            }
        }
        Gradient {
            id: platinumGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8fa3b8" }
            GradientStop { position: 0.5; color: "#e8f0ff" }
            GradientStop { position: 1; color: "#8fa3b8" }
        }

        ListView {
            objectName: "recordsRows"
            x: 8
            y: gradeCell.y + gradeCell.height + 10
            width: parent.width - 16
            height: parent.height - y - 8
            clip: true
            model: page.records.rows
            delegate: Rectangle {
                required property int index
                required property var modelData
                width: ListView.view.width
                height: 34
                color: index % 2 === 1 ? Color.cellBackColor1 : Color.cellBackColor2
                ThemedText {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 15
                    color: Color.darkBrownTextColor
                    text: parent.modelData.name
                }
                ThemedText {
                    objectName: "recordsValue" + parent.index
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 15
                    font.bold: true
                    color: Color.darkBrownTextColor
                    text: parent.modelData.value
                }
            }
        }
    }

    PageStatus {
        anchors.fill: parent
        loading: page.records.loading
        errorText: page.records.errorText
        onRetry: page.records.Activate()
    }
}
