import QtQuick
import QtQuick3D
import Zelbar

// A board of either size: wooden plate, tiles, square and goal markers, the token templates,
// the materials and the teleport effect. Row 0 is nearest the first player.
Node {
    id: root
    property int boardType: BoardObject.Type5x6
    readonly property int columns: boardType === BoardObject.Type6x7 ? 6 : 5
    readonly property int rows: boardType === BoardObject.Type6x7 ? 7 : 6
    readonly property real spacing: 2.2
    readonly property real goalDepth: 1.9
    readonly property alias board: board
    readonly property bool squaresReady: board.squareObjects.length === columns * rows

    function collectSquares() {
        const squares = []
        for (let i = 0; i < tiles.count; ++i) {
            const cell = tiles.objectAt(i)
            if (!cell)
                return
            squares.push(cell.square)
        }
        board.squareObjects = squares
    }

    BoardObject {
        id: board
        type: root.boardType
        numberOfToken: root.columns
        whiteGoalEdgePointZ: root.rows - 1
        blackGoalEdgePointZ: 0
        tokenTemplate: Component { NormalToken { selectMaterial: dieSelect; destinationMaterial: dieDestination } }
        tallTokenTemplate: Component { TallToken { selectMaterial: dieSelect; destinationMaterial: dieDestination } }
        highJumpTokenTemplate: Component { HighJumpToken { selectMaterial: dieSelect; destinationMaterial: dieDestination } }
        lowJumpTokenTemplate: Component { LowJumpToken { selectMaterial: dieSelect; destinationMaterial: dieDestination } }
        whiteMaterial: dieWhite
        blackMaterial: dieBlack
        grayMaterial: dieGray
        whiteGoalObject: whiteGoal.goal
        blackGoalObject: blackGoal.goal
        teleport: teleportEffect
        // ids differ from the property names so these bindings reach the objects below
        tokenParent: tokens
    }

    DieMaterial { id: dieWhite; faceColor: "#f4efe4"; pipColor: "#1b1917" }
    DieMaterial { id: dieBlack; faceColor: "#2c2f36"; pipColor: "#f5f1e8"; rimColor: "#181a1f" }
    DieMaterial { id: dieGray; faceColor: "#8e9196"; pipColor: "#55575b"; rimColor: "#6f7276" }
    DieMaterial { id: dieSelect; faceColor: "#ffd257"; pipColor: "#3a2700"; glow: "#5a3d00" }
    DieMaterial { id: dieDestination; faceColor: "#8cf0a4"; pipColor: "#0d3a1a"; glow: "#0f4a22" }
    PrincipledMaterial { id: markerIdle; baseColor: "#00000000"; alphaMode: PrincipledMaterial.Blend }
    PrincipledMaterial {
        id: squareDestination
        baseColor: "#8050e07a"
        emissiveFactor: Qt.vector3d(0.15, 0.6, 0.25)
        alphaMode: PrincipledMaterial.Blend
        lighting: PrincipledMaterial.NoLighting
    }
    PrincipledMaterial {
        id: goalHighlight
        baseColor: "#9060d8ff"
        emissiveFactor: Qt.vector3d(0.2, 0.55, 0.9)
        alphaMode: PrincipledMaterial.Blend
        lighting: PrincipledMaterial.NoLighting
    }

    // The wooden plate under tiles and goals.
    Model {
        source: "#Cube"
        y: -0.45
        scale: Qt.vector3d((root.columns * root.spacing + 0.8) / 100, 0.7 / 100,
                           ((root.rows + 2) * root.spacing + 0.8) / 100)
        receivesShadows: true
        castsShadows: false
        materials: PrincipledMaterial { baseColor: "#5b3a22"; roughness: 0.6 }
    }

    Repeater3D {
        id: tiles
        model: root.columns * root.rows
        delegate: SquareView {
            columns: root.columns
            rows: root.rows
            spacing: root.spacing
            idleMaterial: markerIdle
            destinationMaterial: squareDestination
        }
        onObjectAdded: root.collectSquares()
    }

    GoalView {
        id: whiteGoal
        z: -((root.rows - 1) / 2 + 1) * root.spacing
        width: root.columns * root.spacing - 0.12
        depth: root.goalDepth
        padColor: "#e9e2d2"
        idleMaterial: markerIdle
        highlightMaterial: goalHighlight
    }

    GoalView {
        id: blackGoal
        z: ((root.rows - 1) / 2 + 1) * root.spacing
        width: root.columns * root.spacing - 0.12
        depth: root.goalDepth
        padColor: "#3b3f47"
        idleMaterial: markerIdle
        highlightMaterial: goalHighlight
    }

    Node { id: tokens }

    TeleportEffect { id: teleportEffect }
}
