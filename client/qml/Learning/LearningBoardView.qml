import QtQuick
import QtQuick3D
import Zelbar

// One self-play board seen from above, white's goal at the bottom, with its episode and move.
Rectangle {
    id: view
    property LearningController controller
    required property int index
    readonly property alias learningBoard: learning
    color: "#1f3a4a"
    radius: 6

    LearningBoard {
        id: learning
        objectName: "learningBoard" + view.index
        board: boardNode.board
    }

    View3D {
        id: scene
        anchors.fill: parent
        camera: camera
        // Drawn within the window's own pass: several boards in offscreen layers cost a third
        // more per frame on a software renderer.
        renderMode: View3D.Inline
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: view.color
            antialiasingMode: SceneEnvironment.NoAA
        }

        PerspectiveCamera {
            id: camera
            // Close enough that the plate with both goals (about 12.6 by 18.4 units, seen at
            // 64 degrees) fills the view in either shape of a cell.
            readonly property real halfTan: Math.tan(fieldOfView / 2 * Math.PI / 180)
            readonly property real aspect: Math.max(0.1, scene.width / Math.max(1, scene.height))
            readonly property real distance: Math.max(18.6 / (2 * halfTan),
                                                      13.8 / (2 * halfTan * aspect))
            position: Qt.vector3d(0, distance * 0.899, distance * 0.438)
            eulerRotation: Qt.vector3d(-64, 0, 0)
            fieldOfView: 40
            fieldOfViewOrientation: PerspectiveCamera.Vertical
            clipNear: 1
            clipFar: 200
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-55, 25, 0)
            brightness: 1.0
            ambientColor: "#3a3a40"
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-35, 200, 0)
            brightness: 0.35
            color: "#ffe8cc"
        }

        Board5x6 {
            id: boardNode
            onSquaresReadyChanged: if (squaresReady) view.controller.AddBoard(learning)
        }
    }

    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 6
        text: "Board " + (view.index + 1) + "  ·  episode " + learning.episode
              + "  ·  move " + learning.turn + "  ·  model " + learning.modelVersion
        color: "#f4efe4"
        font.pixelSize: 12
        style: Text.Outline
        styleColor: "#10202a"
    }
}
