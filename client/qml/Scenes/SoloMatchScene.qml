import QtQuick
import Zelbar

// A match against the computer: the 3D board, the HUD, the panels and the result.
Item {
    id: scene

    MatchView { id: hudModel }
    CountDownPanel { id: countDownModel }
    MatchFoundPanel { id: matchFoundModel }
    ResultBaseView { id: resultModel }

    SoloMatchController {
        id: controller
        objectName: "SoloMatchController"
        matchStage: stage
        matchView: hudModel
        countDownPanel: countDownModel
        matchFoundPanel: matchFoundModel
        loadingPanel: loading
        alertPanel: alert
        helpView: help
    }

    SoloMatchResultController {
        id: resultController
        objectName: "MatchResultController"
        resultView: resultModel
        alertPanel: alert
        captureItem: scene
    }

    MatchStage {
        id: stage
        objectName: "matchStage"
        anchors.fill: parent
        onTouched: hitModel => controller.Touch(hitModel)
    }

    MatchHud {
        anchors.fill: parent
        model: hudModel
    }

    CountDownPanelView {
        anchors.fill: parent
        model: countDownModel
    }

    MatchFoundPanelView {
        anchors.fill: parent
        model: matchFoundModel
    }

    HelpView {
        id: help
        objectName: "helpView"
        anchors.fill: parent
    }

    ResultPanelView {
        objectName: "resultPanel"
        anchors.fill: parent
        model: resultModel
        notice: controller.saveNotice
        replayOffered: true
        replayState: controller.replayState
        onSaveReplayClicked: controller.SaveReplay()
    }

    LoadingPanelView {
        id: loading
        anchors.fill: parent
    }

    AlertPanelView {
        id: alert
        objectName: "alertPanel"
        anchors.fill: parent
    }
}
