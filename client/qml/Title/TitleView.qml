import QtQuick
import Zelbar

// The title screen: the player's standing, the chosen tab's view and the tab bar.
Rectangle {
    id: view
    property string navigationState
    property var title
    property var tabs
    property var boards
    property var social
    signal practiceClicked
    signal tutorialClicked
    signal newsClicked
    signal menuClicked
    signal recordsClicked

    // A new mode: the player view and the home panels shrink together, the texts change while
    // they are gone, and they grow back. Signals named in upper case do not reach a
    // Connections handler in Qt 6.4.
    onTitleChanged: if (title) title.ModeSwitching.connect(modeSwitch.restart)
    SequentialAnimation {
        id: modeSwitch
        ParallelAnimation {
            NumberAnimation { target: playerView; property: "scale"; to: 0; duration: 250 }
            NumberAnimation { target: homeView.panels; property: "scale"; to: 0; duration: 250 }
        }
        ScriptAction { script: if (view.title) view.title.ShowModeTexts() }
        ParallelAnimation {
            NumberAnimation { target: playerView; property: "scale"; to: 1; duration: 250 }
            NumberAnimation { target: homeView.panels; property: "scale"; to: 1; duration: 250 }
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#5e4528" }
        GradientStop { position: 1.0; color: "#231815" }
    }

    TitlePlayerView {
        id: playerView
        objectName: "playerView"
        onRatingClicked: view.recordsClicked()
        // Anchored, so that it changes sides with the menu button in right-to-left languages.
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 16
        width: parent.width - 92
        title: view.title
    }

    PanelButton {
        objectName: "tabMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 22
        width: 52
        //% "Menu"
        text: "\u2630"
        onClicked: view.menuClicked()
    }

    PanelButton {
        objectName: "socialButton"
        visible: view.social ? view.social.available : false
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 80
        width: 96
        height: 36
        //% "Follow us"
        text: qsTrId("Title/SocialMedia")
        onClicked: view.social.Open()
    }

    UpdateBanner {
        id: banner
        objectName: "updateBanner"
        x: 16
        y: 128
        width: parent.width - 32
        title: view.title ? view.title.bannerTitle : ""
        image: view.title ? view.title.bannerImage : ""
        onClicked: view.newsClicked()
    }

    TitleBoardStage {
        id: boardStage
        objectName: "titleBoardStage"
        anchors.fill: content
        visible: view.visible && view.navigationState === "Home"
        boards: view.boards
    }
    Binding {
        target: view.boards
        property: "shown"
        value: boardStage.visible
        when: view.boards !== null && view.boards !== undefined
    }

    Item {
        id: content
        y: banner.y + banner.height + 18
        width: parent.width
        height: parent.height - y - tabBar.height - 30

        TitleHomeView {
            id: homeView
            objectName: "homeView"
            anchors.fill: parent
            visible: view.visible && view.navigationState !== "Room" && view.navigationState !== "Solo"
            title: view.title
            onVisibleChanged: view.tabs.ViewEnabled(visible)
        }
        RoomTabView {
            objectName: "roomView"
            anchors.fill: parent
            visible: view.visible && view.navigationState === "Room"
            onVisibleChanged: view.tabs.ViewEnabled(visible)
        }
        SoloTabView {
            objectName: "soloView"
            anchors.fill: parent
            visible: view.visible && view.navigationState === "Solo"
            onVisibleChanged: view.tabs.ViewEnabled(visible)
            onPracticeClicked: view.practiceClicked()
            onTutorialClicked: view.tutorialClicked()
        }
    }

    ThemedText {
        objectName: "versionText"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: tabBar.top
        anchors.bottomMargin: 6
        font.pixelSize: 11
        opacity: 0.6
        text: view.title ? view.title.versionText : ""
    }

    TitleTabView {
        id: tabBar
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: view.tabs ? view.tabs.barVisible : false
        selectedTab: view.tabs ? view.tabs.selectedTab : 0
        onTapped: (tabType) => view.tabs.TapTab(tabType)
    }
}
