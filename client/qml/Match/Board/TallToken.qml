import QtQuick
import QtQuick3D

// A tall token: two dice fused into one piece, two stack units high.
TokenView {
    id: view
    DieBody { token: view.token }
    DieBody { token: view.token; y: 2.0 }
    Model {
        source: "#Cube"
        y: 1.95
        scale: Qt.vector3d(0.0185, 0.0016, 0.0185)
        materials: PrincipledMaterial { baseColor: "#6b5a3a"; metalness: 0.6; roughness: 0.4 }
    }
}
