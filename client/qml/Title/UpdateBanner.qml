import QtQuick
import Zelbar

// The newest update: its picture, date and title; a tap opens the news. Without a picture (none
// given, or it failed to load) the banner is only its title line, with no empty frame.
Rectangle {
    id: banner
    property string title
    property url image
    readonly property bool hasPicture: image.toString().length > 0 && picture.status !== Image.Error
    readonly property real pictureHeight: 150
    readonly property real titleHeight: 36
    signal clicked
    implicitHeight: hasPicture ? pictureHeight : titleHeight
    radius: 12
    color: "#3b2a19"
    border.color: hasPicture ? "#5e4528" : "transparent"
    clip: true

    Image {
        id: picture
        objectName: "bannerPicture"
        anchors.fill: parent
        anchors.margins: 2
        visible: banner.hasPicture
        source: banner.image
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: banner.titleHeight
        radius: banner.hasPicture ? 0 : banner.radius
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
