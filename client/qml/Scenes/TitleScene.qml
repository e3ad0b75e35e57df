import QtQuick
import Zelbar

// Loading this screen always runs the start sequence again.
Item {
    id: scene

    StartController {
        id: startController
        objectName: "StartController"
        loadingPanel: startView.loadingPanel
        alertPanel: startView.alertPanel
    }

    SoloModeController {
        id: soloModeController
        objectName: "SoloModeController"
        practiceRulesPanel: rulesPanel
    }

    StartView {
        id: startView
        anchors.fill: parent
        stage: startController.stage
        playerId: startController.playerId
        onPracticeClicked: soloModeController.TapPractice()
        onTutorialClicked: soloModeController.TapTutorial()
    }

    PracticeRulesPanelView {
        id: rulesPanel
        objectName: "practiceRulesPanel"
        anchors.fill: parent
    }
}
