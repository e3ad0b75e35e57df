import QtQuick
import QtQuick3D

// A die that jumps only two levels: a steel-blue flange low at its foot.
TokenView {
    id: view
    DieBody { token: view.token }
    DieFlange { y: 0.3; tint: "#5d84b8" }
}
