import QtQuick
import QtQuick3D

// An ordinary die: one stack unit high.
TokenView {
    id: view
    DieBody { token: view.token }
}
