import QtQuick
import Zelbar

// The tab menu: profile, rankings, records, replays, settings and help.
Rectangle {
    id: menu
    property var menu
    property var settings
    color: "#231815"

    MouseArea { anchors.fill: parent }

    Row {
        id: strip
        objectName: "tabMenuStrip"
        x: 8
        y: 12
        width: parent.width - 68
        height: 44
        spacing: 4
        Repeater {
            model: [
                //% "Profile"
                qsTrId("TabMenu/Profile"),
                //% "Ranking"
                qsTrId("TabMenu/Ranking"),
                //% "Records"
                qsTrId("TabMenu/Records"),
                //% "Replays"
                qsTrId("TabMenu/Replays"),
                //% "Settings"
                qsTrId("TabMenu/Settings"),
                //% "Help"
                qsTrId("TabMenu/Help")
            ]
            delegate: Rectangle {
                required property int index
                required property string modelData
                objectName: "tabMenuToggle" + index
                width: (strip.width - 5 * strip.spacing) / 6
                height: 44
                radius: 8
                color: index === menu.menu.page ? Color.winTextColor : "#5e4528"
                ThemedText {
                    anchors.fill: parent
                    anchors.margins: 3
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    font.pixelSize: 13
                    font.bold: true
                    color: parent.index === menu.menu.page ? "black" : Qt.rgba(1, 1, 1, 0.7)
                    text: parent.modelData
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        SoundManager.PlaySE(SoundManager.ClickButton)
                        menu.menu.MoveTo(parent.index)
                    }
                }
            }
        }
    }

    PanelButton {
        objectName: "tabMenuClose"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 12
        width: 44
        text: "\u2715"
        onClicked: menu.menu.Close()
    }

    ListView {
        id: pages
        objectName: "tabMenuPages"
        y: 68
        width: parent.width
        height: parent.height - y
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        currentIndex: menu.menu.page
        onCurrentIndexChanged: if (currentIndex !== menu.menu.page) menu.menu.MoveTo(currentIndex)
        model: 6
        delegate: Item {
            required property int index
            width: pages.width
            height: pages.height
            Loader {
                anchors.fill: parent
                sourceComponent: index === 4 ? settingsPage : index === 5 ? helpPage : emptyPage
                property int pageIndex: index
            }
        }
    }

    Component {
        id: emptyPage
        EmptyTabPage { pageIndex: parent.pageIndex }
    }
    Component {
        id: settingsPage
        SettingsPage { settings: menu.settings }
    }
    Component {
        id: helpPage
        HelpPage {}
    }
}
