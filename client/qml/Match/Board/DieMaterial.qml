import QtQuick
import QtQuick3D
import Zelbar

// The look of a die: its drawn face atlas under a slightly glossy finish.
PrincipledMaterial {
    id: material
    property color faceColor: "#f4efe4"
    property color pipColor: "#1d1a17"
    property color rimColor: Qt.darker(faceColor, 1.18)
    property color glow: "black"

    baseColorMap: Texture {
        textureData: DiceFaceTexture {
            faceColor: material.faceColor
            pipColor: material.pipColor
            rimColor: material.rimColor
        }
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    emissiveFactor: Qt.vector3d(glow.r, glow.g, glow.b)
    roughness: 0.32
    metalness: 0.0
    specularAmount: 0.6
}
