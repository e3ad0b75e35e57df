import QtQuick
import Zelbar

// A page's loading state, or its error with a way to try again.
Item {
    id: status
    property bool loading: false
    property string errorText
    signal retry
    visible: loading || errorText !== ""

    Rectangle {
        anchors.fill: parent
        color: "#231815"
        opacity: 0.85
    }
    MouseArea { anchors.fill: parent }
    ThemedText {
        objectName: "pageLoading"
        anchors.centerIn: parent
        visible: status.loading
        font.pixelSize: 20
        text: "Loading ..."
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: !status.loading && status.errorText !== ""
        ThemedText {
            objectName: "pageError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 17
            text: status.errorText
        }
        PanelButton {
            objectName: "pageRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            //% "Retry"
            text: qsTrId("Common/Retry")
            onClicked: status.retry()
        }
    }
}
