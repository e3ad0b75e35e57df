import QtQuick
import QtQuick3D
import Zelbar

// One die body of a token: touchable, and answering with its token object.
Model {
    id: body
    property TokenObject token
    property real size: 1.9
    // The top face shows how high the die can climb; every face shows a tall die's height.
    geometry: DiceGeometry {
        size: Qt.vector3d(body.size, body.size, body.size)
        topPips: body.token ? body.token.jumpPower : 1
        stackHeight: body.token ? body.token.stackHeight : 1
    }
    materials: token && token.material ? [token.material] : []
    pickable: token ? token.shown : false
    castsShadows: true
    receivesShadows: true
    property string matchTag: token ? token.matchTag : ""
    property QtObject boardObject: token
}
