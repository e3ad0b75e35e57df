import QtQuick
import QtQuick3D

// A thin metal flange around a die that tells the jump kinds apart.
Model {
    property color tint: "#d8b24a"
    source: "#Cylinder"
    scale: Qt.vector3d(0.0255, 0.0022, 0.0255)
    materials: PrincipledMaterial {
        baseColor: tint
        metalness: 0.85
        roughness: 0.28
    }
    castsShadows: true
}
