import QtQuick
import QtQuick3D
import Zelbar

// One cell of the board: a wooden tile that is always drawn, and the square marker above it,
// touchable only while highlighted as a destination.
Node {
    id: cell
    required property int index
    required property int columns
    required property int rows
    required property real spacing
    property Material idleMaterial
    property Material destinationMaterial
    readonly property int column: index % columns
    readonly property int row: Math.floor(index / columns)
    readonly property alias square: square

    position: Qt.vector3d((column - (columns - 1) / 2) * spacing, 0,
                          ((rows - 1) / 2 - row) * spacing)

    SquareObject {
        id: square
        position: cell.position
        material: cell.idleMaterial
        destinationMaterial: cell.destinationMaterial
    }

    Model {
        source: "#Cube"
        scale: Qt.vector3d((cell.spacing - 0.12) / 100, 0.2 / 100, (cell.spacing - 0.12) / 100)
        receivesShadows: true
        castsShadows: false
        materials: PrincipledMaterial {
            baseColor: (cell.column + cell.row) % 2 === 0 ? "#d9b98a" : "#a87948"
            roughness: 0.7
        }
    }

    Model {
        source: "#Rectangle"
        y: 0.13
        eulerRotation.x: -90
        scale: Qt.vector3d((cell.spacing - 0.3) / 100, (cell.spacing - 0.3) / 100, 1)
        visible: square.active
        // Hidden models are still hit by a pick in Qt 6.4.
        pickable: square.active
        castsShadows: false
        receivesShadows: false
        materials: square.material ? [square.material] : []
        property string matchTag: square.matchTag
        property QtObject boardObject: square
    }
}
