import QtQuick
import Zelbar

// The newest update: its picture, date and title; a tap opens the news.
Rectangle {
    id: banner
    property string title
    property url image
    signal clicked
    radius: 12
    color: "#3b2a19"
    border.color: "#5e4528"
    clip: true

    Image {
        objectName: "bannerPicture"
        anchors.fill: parent
        anchors.margins: 2
        source: banner.image
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 36
        color: "#b0231815"
        ThemedText {
            objectName: "bannerTitle"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 15
            //% "News"
            text: banner.title.length > 0 ? banner.title : qsTrId("Title/News")
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: banner.clicked()
    }
}
