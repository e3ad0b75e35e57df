import QtQuick
import Zelbar

// A grade's picture ("0" to "15"), painted in code like the dice.
Item {
    id: picture
    property string gradeId: "0"
    implicitWidth: 40
    implicitHeight: 40

    GradeBadge {
        objectName: "gradeBadge"
        anchors.fill: parent
        gradeId: picture.gradeId
    }
}
