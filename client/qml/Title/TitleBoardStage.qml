import QtQuick
import QtQuick3D
import Zelbar

// The title's two turning boards behind the home view, drawn into a texture of their own at a
// share of the stage's size and stretched over it, under the 2D screen, which keeps its full
// sharpness. On a busy machine with Mesa's software renderer three quarters of the size saves a
// tenth of a frame's cost and half saves a fifth, at a visibly coarser look; the draw calls, not
// the pixels, cost most. The board that has passed the camera is not drawn at all.
Item {
    id: stage
    property var boards
    // Share of the stage's pixels the scene is drawn at.
    property real renderScale: 0.75
    readonly property alias view: view
    readonly property bool boardsReady: standard.squaresReady && variety.squaresReady

    View3D {
        id: view
        objectName: "titleBoardView"
        width: Math.max(1, Math.round(stage.width * stage.renderScale))
        height: Math.max(1, Math.round(stage.height * stage.renderScale))
        transformOrigin: Item.TopLeft
        scale: stage.width / Math.max(1, width)
        renderMode: View3D.Offscreen
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.NoAA
        }

        PerspectiveCamera {
            id: camera
            // Far enough back for the larger board's corners as it turns, and tilted so that the
            // boards sit in the lower part of the stage, under the home view's panels.
            position: Qt.vector3d(0, 24, 40)
            eulerRotation.x: -24
            fieldOfView: 34
            clipNear: 1
            clipFar: 150
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-50, 25, 0)
            brightness: 1.1
            ambientColor: "#4a4440"
        }

        Node {
            objectName: "standardBoard"
            z: stage.boards ? stage.boards.standardDepth : 0
            // At its far side of the move it is behind the camera.
            visible: z < 39.9
            eulerRotation.y: stage.boards ? stage.boards.angle : 0
            Board5x6 { id: standard }
        }
        Node {
            objectName: "varietyBoard"
            z: stage.boards ? stage.boards.varietyDepth : -40
            eulerRotation.y: stage.boards ? stage.boards.angle : 0
            Board6x7 { id: variety }
        }
    }

    onBoardsReadyChanged: {
        if (boardsReady && boards) {
            boards.DressBoard(standard.board)
            boards.DressBoard(variety.board)
        }
    }
}
