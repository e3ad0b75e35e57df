import QtQuick
import Zelbar

// The tab menu: profile, rankings, records, replays, settings and help.
Rectangle {
    id: menu
    property var menu
    property var settings
    property var player
    property var ranking
    property var records
    property var replays
    color: "#231815"

    MouseArea { anchors.fill: parent }

    readonly property var titles: [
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
    readonly property int lastPage: titles.length - 1

    // Two rows of three toggles: wide enough for the longest page names of every language.
    Grid {
        id: strip
        objectName: "tabMenuStrip"
        anchors.left: parent.left  // mirrored with the close button in right-to-left languages
        anchors.leftMargin: 8
        y: 8
        width: parent.width - 68
        height: 64
        columns: 3
        spacing: 4
        Repeater {
            model: menu.titles
            delegate: Rectangle {
                required property int index
                required property string modelData
                objectName: "tabMenuToggle" + index
                width: (strip.width - 2 * strip.spacing) / 3
                height: 30
                radius: 8
                color: index === menu.menu.page ? Color.winTextColor : "#fff4dc"
                ThemedText {
                    objectName: "tabMenuToggleLabel" + parent.index
                    anchors.fill: parent
                    anchors.margins: 3
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // A long word shrinks, two words may take two lines.
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    font.pixelSize: 14
                    font.bold: true
                    // Dark brown on the cream of an unchosen toggle: it reads as well as the
                    // black on the chosen one's gold.
                    color: parent.index === menu.menu.page ? "black" : Color.darkBrownTextColor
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

    // Both areas snap to a page and carry each other along; the controller says when not to.
    component SnappingArea: ListView {
        id: area
        // The distance between two pages' resting places; 0 at the first page, 1 at the last.
        property real step: width
        property int lastPage: 5
        readonly property real firstX: originX - leftMargin
        // Right to left, the first page is the rightmost.
        readonly property bool mirrored: LanguageManager.isRightToLeft
        readonly property real position: mirrored
            ? (firstX + step * lastPage - contentX) / Math.max(1, step * lastPage)
            : (contentX - firstX) / Math.max(1, step * lastPage)
        signal snapStarted
        signal scrolled(real position)
        signal snapFinished(int page)
        function xOf(position) {
            return mirrored ? firstX + (1 - position) * step * lastPage : firstX + position * step * lastPage
        }
        function follow(position) {
            if (!dragging) {
                snapAnimation.stop()
                contentX = xOf(position)
            }
        }
        function snapTo(page) {
            cancelFlick()
            snapAnimation.to = xOf(page / lastPage)
            snapAnimation.restart()
        }
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onPositionChanged: scrolled(position)
        onDragEnded: snapStarted()
        onMovementEnded: snapFinished(Math.round(position * lastPage))
        NumberAnimation {
            id: snapAnimation
            target: area
            property: "contentX"
            duration: 250
            easing.type: Easing.OutQuad
            onFinished: area.snapFinished(Math.round(area.position * lastPage))
        }
    }

    // The pages' titles, the chosen one in the middle between its neighbours.
    SnappingArea {
        id: bar
        objectName: "tabMenuBar"
        y: 78
        width: parent.width
        height: 40
        step: width / 3
        lastPage: menu.lastPage
        leftMargin: step
        rightMargin: step
        preferredHighlightBegin: step
        preferredHighlightEnd: 2 * step
        snapMode: ListView.SnapToItem
        model: menu.titles
        delegate: ThemedText {
            required property int index
            required property string modelData
            objectName: "tabMenuBarTitle" + index
            width: bar.step
            height: bar.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            leftPadding: 4
            rightPadding: 4
            font.pixelSize: 18
            font.bold: true
            // A long title shrinks to its third of the bar instead of running into the next.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            opacity: Math.max(0.3, 1 - Math.abs(index - bar.position * bar.lastPage) * 0.7)
            text: modelData
        }
        onScrolled: position => menu.menu.TabBarScrolled(position)
        onSnapStarted: menu.menu.TabBarSnapStarted()
        onSnapFinished: page => menu.menu.SnapFinished(page)
    }

    SnappingArea {
        id: pages
        objectName: "tabMenuPages"
        y: 122
        width: parent.width
        height: parent.height - y
        snapMode: ListView.SnapOneItem
        lastPage: menu.lastPage
        model: menu.titles.length
        delegate: Item {
            required property int index
            width: pages.width
            height: pages.height
            Loader {
                anchors.fill: parent
                sourceComponent: [profilePage, rankingPage, recordsPage, replaysPage, settingsPage,
                                  helpPage][index]
                property int pageIndex: index
            }
        }
        onScrolled: position => menu.menu.ContentScrolled(position)
        onSnapStarted: menu.menu.ContentSnapStarted()
        onSnapFinished: page => menu.menu.SnapFinished(page)
    }

    // Signals named in upper case do not reach a Connections handler in Qt 6.4.
    Component.onCompleted: {
        menu.menu.TabBarPositionRequested.connect(bar.follow)
        menu.menu.ContentPositionRequested.connect(pages.follow)
        menu.menu.SnapRequested.connect(page => {
            bar.snapTo(page)
            pages.snapTo(page)
        })
    }

    Component {
        id: profilePage
        ProfilePage { player: menu.player }
    }
    Component {
        id: rankingPage
        RankingPage { ranking: menu.ranking }
    }
    Component {
        id: recordsPage
        RecordsPage { records: menu.records }
    }
    Component {
        id: replaysPage
        ReplaysPage { replays: menu.replays }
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
