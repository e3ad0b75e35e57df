import QtQuick
import QtQuick3D
import Zelbar

// The scene node of one token object: follows the object's position, fade and visibility.
// Templates add the die bodies; every body is touchable and answers with the token.
Node {
    id: view
    property TokenObject token
    property Material selectMaterial
    property Material destinationMaterial
    readonly property real dieSize: 1.9

    position: token ? token.position : Qt.vector3d(0, 0, 0)
    opacity: token ? token.opacity : 1
    visible: token ? token.shown : true
}
