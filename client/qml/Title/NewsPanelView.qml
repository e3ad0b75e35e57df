import QtQuick
import Zelbar

// The news: updates with pictures and notices, one tab each, the selected item below its list.
Rectangle {
    id: panel
    property var news
    color: "#e0231815"

    MouseArea { anchors.fill: parent }  // keeps taps off the title below

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 16
        radius: 14
        color: "#fff4dc"

        Row {
            id: tabs
            x: 12
            y: 12
            spacing: 8
            Repeater {
                model: [
                    //% "Updates"
                    qsTrId("News/Updates"),
                    //% "Notices"
                    qsTrId("News/Notices")
                ]
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    readonly property bool active: (index === 1) === panel.news.showingNotices
                    objectName: index === 0 ? "newsUpdatesTab" : "newsNoticesTab"
                    width: 130
                    height: 40
                    radius: 8
                    color: active ? Qt.rgba(1, 177 / 255, 0, 1) : Qt.rgba(94 / 255, 69 / 255, 40 / 255, 1)
                    ThemedText {
                        anchors.centerIn: parent
                        font.bold: true
                        color: parent.active ? "white" : Qt.rgba(1, 1, 1, 61 / 255)
                        text: parent.modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.index === 0 ? panel.news.OnTapUpdates() : panel.news.OnTapNotices()
                    }
                }
            }
        }

        PanelButton {
            objectName: "newsClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 12
            width: 44
            height: 40
            text: "\u2715"
            onClicked: panel.news.Close()
        }

        readonly property var rows: panel.news.showingNotices ? panel.news.notices : panel.news.updates
        readonly property int selected: panel.news.showingNotices ? panel.news.selectedNotice : panel.news.selectedUpdate
        readonly property var item: selected >= 0 && selected < rows.length ? rows[selected] : null

        ListView {
            id: list
            objectName: "newsList"
            x: 12
            y: 64
            width: parent.width - 24
            height: 200
            clip: true
            model: frame.rows
            delegate: Rectangle {
                required property int index
                required property var modelData
                width: list.width
                height: 44
                color: index === frame.selected ? Qt.rgba(94 / 255, 69 / 255, 40 / 255, 1) : "transparent"
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 12
                    ThemedText {
                        text: modelData.date
                        font.pixelSize: 14
                        color: index === frame.selected ? "white" : Color.darkBrownTextColor
                    }
                    ThemedText {
                        width: list.width - 80
                        elide: Text.ElideRight
                        text: modelData.title
                        font.pixelSize: 15
                        color: index === frame.selected ? "white" : Color.darkBrownTextColor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.news.showingNotices ? panel.news.SelectNotice(index) : panel.news.SelectUpdate(index)
                }
            }
            ThemedText {
                anchors.centerIn: parent
                visible: list.count === 0
                color: Color.darkBrownTextColor
                //% "Nothing here yet."
                text: qsTrId("News/Empty")
            }
        }

        Flickable {
            x: 12
            y: 276
            width: parent.width - 24
            height: parent.height - y - 12
            clip: true
            contentHeight: contentColumn.height
            Column {
                id: contentColumn
                width: parent.width
                spacing: 10
                Image {
                    objectName: "newsPicture"
                    // An item without a picture (or whose picture fails) leaves no gap.
                    readonly property string picture:
                        frame.item !== null && frame.item.image ? String(frame.item.image) : ""
                    width: parent.width
                    height: visible ? width * 0.5 : 0
                    visible: picture.length > 0 && status !== Image.Error
                    source: picture
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                }
                ThemedText {
                    objectName: "newsBody"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: Color.darkBrownTextColor
                    font.pixelSize: 16
                    text: frame.item !== null ? frame.item.body : ""
                }
            }
        }
    }
}
