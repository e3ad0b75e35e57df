import QtQuick
import QtQuick3D

// A die that jumps four levels: a golden flange high on its sides.
TokenView {
    id: view
    DieBody { token: view.token }
    DieFlange { y: 1.45; tint: "#e0b13a" }
}
