import QtQuick
import Zelbar

// A page whose content is not part of this version yet; it says so.
Item {
    id: page
    property int pageIndex
    objectName: "emptyPage" + pageIndex
    ThemedText {
        objectName: "emptyPageText"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 18
        //% "This page is empty: it comes with a later version of the game."
        text: qsTrId("TabMenu/EmptyPage")
    }
}
