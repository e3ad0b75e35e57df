import QtQuick
import Zelbar

// Room matches with a friend; they need the online screens.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 16
        width: 320
        ThemedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 22
            font.bold: true
            color: Color.winTextColor
            //% "Room Match"
            text: qsTrId("Title/RoomMatch")
        }
        ThemedText {
            objectName: "roomNotAvailable"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            text: qsTrId("Title/NotAvailableBody")
        }
    }
}
