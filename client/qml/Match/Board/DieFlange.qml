import QtQuick
import QtQuick3D

// A thin metal flange around a die that tells the jump kinds apart.
Model {
    property color tint: "#d8b24a"
    source: "#Cylinder"
    scale: Qt.vector3d(0.0255, 0.0022, 0.0255)
    materials: PrincipledMaterial {
        baseColor: tint
        metalness: 0.25
        roughness: 0.35
        emissiveFactor: Qt.vector3d(tint.r * 0.25, tint.g * 0.25, tint.b * 0.25)
    }
    castsShadows: true
}
