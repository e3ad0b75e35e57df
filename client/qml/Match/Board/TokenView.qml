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

    // The soft shadow right under the die, a little away from the light.
    Model {
        source: "#Rectangle"
        y: 0.015
        x: 0.25
        z: -0.2
        eulerRotation.x: -90
        scale: Qt.vector3d(0.029, 0.029, 1)
        castsShadows: false
        receivesShadows: false
        materials: PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            baseColorMap: Texture { textureData: ContactShadowTexture {} }
        }
    }
}
