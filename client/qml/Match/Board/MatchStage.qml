import QtQuick
import QtQuick3D
import Zelbar

// The 3D match view: the board of the match's size, the camera rig with its light, the angle
// buttons and the pointer that drags the rig or touches the board.
Item {
    id: stage
    property int boardType: BoardObject.Type5x6
    // Shadow maps double the frame time of a software renderer; the dice carry soft contact
    // shadows of their own, so real ones are for machines with a GPU.
    property bool castShadows: false
    // Underlay draws the scene straight into the window before any item, at half the frame time
    // of an offscreen layer on a software renderer; nothing opaque may then lie under the stage.
    property bool underlay: true
    readonly property color backgroundColor: "#1f3a4a"
    readonly property BoardObject board: boardLoader.item ? boardLoader.item.board : null
    readonly property bool boardReady: boardLoader.item !== null && boardLoader.item.squaresReady
    readonly property alias view: view
    readonly property alias rig: rig
    readonly property alias rotator: rotator
    // A press that moves less than this (in pixels) is a touch, not a drag.
    property real touchSlop: 12
    signal touched(QtObject hitModel)

    // Window pixels per unit of the stage: the view is drawn at the window's own resolution
    // (an underlay ignores the scale of the items above it), so it undoes that scale.
    property real pixelScale: 1
    function updatePixelScale() {
        const origin = stage.mapToItem(null, 0, 0)
        const unit = stage.mapToItem(null, 100, 0)
        const scale = Math.hypot(unit.x - origin.x, unit.y - origin.y) / 100
        if (scale > 0)
            stage.pixelScale = scale
    }
    onWidthChanged: Qt.callLater(updatePixelScale)
    onHeightChanged: Qt.callLater(updatePixelScale)
    Component.onCompleted: updatePixelScale()
    Connections {
        target: stage.Window.window
        function onWidthChanged() { Qt.callLater(stage.updatePixelScale) }
        function onHeightChanged() { Qt.callLater(stage.updatePixelScale) }
    }

    // The reference phone shape: narrower windows keep its width in view, wider ones its height.
    readonly property real referenceAspect: 390 / 844
    readonly property real portraitFieldOfView: boardType === BoardObject.Type6x7 ? 74 : 64
    readonly property bool wideWindow: height > 0 && width / height > referenceAspect
    readonly property real referenceVerticalFieldOfView: 2 * Math.atan(
        Math.tan(portraitFieldOfView * Math.PI / 360) / referenceAspect) * 180 / Math.PI

    // The touchable model under a point of the view (in the view's own pixels), or null.
    function pickAt(x, y) {
        const result = view.pick(x, y)
        return result.objectHit
    }

    // An underlay shows on the window's own clear colour.
    Binding {
        target: stage.Window.window
        property: "color"
        value: stage.backgroundColor
        when: stage.underlay && stage.Window.window !== null
    }

    View3D {
        id: view
        width: stage.width * stage.pixelScale
        height: stage.height * stage.pixelScale
        scale: 1 / stage.pixelScale
        transformOrigin: Item.TopLeft
        renderMode: stage.underlay ? View3D.Underlay : View3D.Offscreen
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: stage.backgroundColor
            antialiasingMode: SceneEnvironment.NoAA
        }

        Node {
            id: rig
            objectName: "cameraRig"
            eulerRotation: Qt.vector3d(0, 90, 0)

            PerspectiveCamera {
                id: camera
                objectName: "mainCamera"
                position: Qt.vector3d(-9, 11.5, 0)
                eulerRotation: Qt.vector3d(-60, -90, 0)
                // Wide enough for the front row of either board in a portrait window, and the
                // whole board in a landscape one.
                fieldOfViewOrientation: stage.wideWindow ? PerspectiveCamera.Vertical
                                                         : PerspectiveCamera.Horizontal
                fieldOfView: stage.wideWindow ? stage.referenceVerticalFieldOfView
                                              : stage.portraitFieldOfView
                clipNear: 0.5
                clipFar: 200
            }
            // The rig moves this node with the camera; the light inside it shines from a
            // little to the side so that the dice cast shadows the player can see.
            Node {
                id: light
                objectName: "rigLight"
                position: Qt.vector3d(-9, 11.5, 0)
                eulerRotation: Qt.vector3d(-60, -90, 0)
                DirectionalLight {
                    eulerRotation: Qt.vector3d(-12, 32, 0)
                    brightness: 1.0
                    castsShadow: stage.castShadows
                    shadowMapQuality: Light.ShadowMapQualityMedium
                    shadowFactor: 60
                    shadowBias: 0.2
                    shadowMapFar: 60
                    ambientColor: "#3a3a40"
                }
            }
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-35, 30, 0)
            brightness: 0.45
            color: "#ffe8cc"
        }

        Loader3D {
            id: boardLoader
            source: stage.boardType === BoardObject.Type6x7 ? "Board6x7.qml" : "Board5x6.qml"
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        property point pressAt
        property bool dragging: false
        onPressed: mouse => {
            pressAt = Qt.point(mouse.x, mouse.y)
            dragging = false
            rotator.PointerPressed(mouse.x / width, mouse.y / height)
        }
        onPositionChanged: mouse => {
            if (Math.abs(mouse.x - pressAt.x) > stage.touchSlop || Math.abs(mouse.y - pressAt.y) > stage.touchSlop)
                dragging = true
            rotator.PointerMoved(dragging ? mouse.x / width : pressAt.x / width, mouse.y / height)
        }
        onReleased: mouse => {
            rotator.PointerReleased()
            if (!dragging) {
                const at = view.mapFromItem(pointer, mouse.x, mouse.y)
                stage.touched(stage.pickAt(at.x, at.y))
            }
        }
    }

    AngleView {
        id: angleView
        objectName: "angleView"
        // Turning left stays on the left in a right-to-left language.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }

    MatchCameraRotator {
        id: rotator
        objectName: "MatchCameraRotator"
        rig: rig
        mainCamera: camera
        light: light
        angleView: angleView
    }
}
