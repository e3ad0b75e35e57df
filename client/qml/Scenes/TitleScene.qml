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

    StartView {
        id: startView
        anchors.fill: parent
        stage: startController.stage
        playerId: startController.playerId
    }
}
