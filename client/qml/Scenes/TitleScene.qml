import QtQuick
import Zelbar

// The start sequence, then the title screen; loading this screen always runs the sequence again.
Item {
    id: scene
    readonly property string navigationState: Navigation.activeState
    readonly property bool onTitle: navigationState !== "Start"

    StartController {
        id: startController
        objectName: "StartController"
        loadingPanel: startView.loadingPanel
        alertPanel: startView.alertPanel
    }
    TitleController {
        id: titleController
        objectName: "TitleController"
        alertPanel: titleAlert
        loadingPanel: titleLoading
    }
    TitleTabController {
        id: tabController
        objectName: "TitleTabController"
    }
    TitleBoardController {
        id: boardController
        objectName: "TitleBoardController"
    }
    TabMenuController {
        id: tabMenuController
        objectName: "TabMenuController"
    }
    NewsController {
        id: newsController
        objectName: "NewsController"
    }
    SettingsController {
        id: settingsController
        objectName: "SettingsController"
        alertPanel: titleAlert
        loadingPanel: titleLoading
    }
    PlayerController {
        id: playerController
        objectName: "PlayerController"
    }
    RankingController {
        id: rankingController
        objectName: "RankingController"
    }
    RecordsController {
        id: recordsController
        objectName: "RecordsController"
    }
    ReplayListController {
        id: replayListController
        objectName: "ReplayListController"
        alertPanel: titleAlert
    }
    SocialMediaController {
        id: socialMediaController
        objectName: "SocialMediaController"
    }
    SoloModeController {
        id: soloModeController
        objectName: "SoloModeController"
        practiceRulesPanel: rulesPanel
    }

    StartView {
        id: startView
        anchors.fill: parent
        visible: !scene.onTitle
        stage: startController.stage
    }

    TitleView {
        id: titleView
        objectName: "titleView"
        anchors.fill: parent
        visible: scene.onTitle
        navigationState: scene.navigationState
        title: titleController
        tabs: tabController
        boards: boardController
        onPracticeClicked: soloModeController.TapPractice()
        onTutorialClicked: soloModeController.TapTutorial()
        onNewsClicked: newsController.Open()
        onMenuClicked: tabMenuController.Open(0)
        onRecordsClicked: tabMenuController.Open(2)  // the records page
        social: socialMediaController
    }

    NewsPanelView {
        objectName: "newsPanel"
        anchors.fill: parent
        visible: scene.navigationState === "News"
        news: newsController
    }

    TabMenuView {
        objectName: "tabMenu"
        anchors.fill: parent
        visible: scene.navigationState === "TabMenu"
        menu: tabMenuController
        settings: settingsController
        player: playerController
        ranking: rankingController
        records: recordsController
        replays: replayListController
    }

    PracticeRulesPanelView {
        id: rulesPanel
        objectName: "practiceRulesPanel"
        anchors.fill: parent
    }

    LoadingPanelView {
        id: titleLoading
        anchors.fill: parent
    }
    // A page loads its data each time it comes into view (at most once per visit).
    Component.onCompleted: tabMenuController.Activated.connect(page => {
        if (page === 1) {
            rankingController.Activate()
        } else if (page === 2) {
            recordsController.Activate()
        } else if (page === 3) {
            replayListController.LoadReplay()
        }
    })

    AlertPanelView {
        id: titleAlert
        objectName: "titleAlert"
        anchors.fill: parent
    }
}
