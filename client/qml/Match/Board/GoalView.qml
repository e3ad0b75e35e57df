import QtQuick
import QtQuick3D
import Zelbar

// A goal strip beyond one end of the board: a pad in its owner's colour, and the goal marker
// above it, touchable only while highlighted.
Node {
    id: goalView
    property real width: 10
    property real depth: 1.8
    property color padColor: "#e8e1d0"
    property alias goal: goal
    property Material idleMaterial
    property Material highlightMaterial
    readonly property real markerHeight: 3.0

    GoalObject {
        id: goal
        position: goalView.position
        material: goalView.idleMaterial
        highlightMaterial: goalView.highlightMaterial
    }

    Model {
        source: "#Cube"
        scale: Qt.vector3d(goalView.width / 100, 0.2 / 100, goalView.depth / 100)
        receivesShadows: true
        castsShadows: false
        materials: PrincipledMaterial { baseColor: goalView.padColor; roughness: 0.55 }
    }

    // A gate of light standing on the pad: it rises above the dice in front of it, so the goal
    // can be touched even behind a full row.
    Model {
        source: "#Cube"
        y: 0.13 + goalView.markerHeight / 2
        scale: Qt.vector3d((goalView.width - 0.3) / 100, goalView.markerHeight / 100,
                           (goalView.depth - 0.3) / 100)
        visible: goal.active
        // Hidden models are still hit by a pick in Qt 6.4.
        pickable: goal.active
        castsShadows: false
        receivesShadows: false
        materials: goal.material ? [goal.material] : []
        property string matchTag: goal.matchTag
        property QtObject boardObject: goal
    }
}
