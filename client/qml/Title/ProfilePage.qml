import QtQuick
import QtQuick.Controls
import Zelbar

// The profile page: the name (up to 16 characters) and the movement style of the tokens.
Item {
    id: page
    property var player
    objectName: "profilePage"

    Column {
        x: 16
        y: 12
        width: page.width - 32
        spacing: 12

        ThemedText {
            font.pixelSize: 16
            font.bold: true
            //% "Name"
            text: qsTrId("Player/NameLabel")
        }
        TextField {
            id: nameField
            objectName: "nameField"
            width: parent.width
            height: 48
            font.pixelSize: 20
            font.family: LanguageManager.loadedFontFamily
            color: "#231815"
            enabled: !page.player.loading
            background: Rectangle { radius: 8; color: "#fff4dc" }
            // Return is read as the end of the editing, not as a line feed.
            onAccepted: {
                page.player.EndEditing(text)
                focus = false
            }
            onTextEdited: {
                const kept = page.player.TextEdited(text)
                if (kept !== text) {
                    text = kept
                }
            }
            onActiveFocusChanged: if (!activeFocus && text !== page.player.name) page.player.CancelEditing()
            Keys.onEscapePressed: {
                page.player.CancelEditing()
                focus = false
            }
        }
        Row {
            spacing: 10
            PanelButton {
                objectName: "saveNameButton"
                width: 140
                //% "Change name"
                text: qsTrId("Player/SaveName")
                onClicked: {
                    page.player.EndEditing(nameField.text)
                    nameField.focus = false
                }
            }
            ThemedText {
                objectName: "nameSaving"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.player.loading
                font.pixelSize: 16
                text: "Loading ..."
            }
        }
        ThemedText {
            objectName: "nameError"
            width: parent.width
            visible: page.player.errorText !== ""
            wrapMode: Text.WordWrap
            color: "#ff8a80"
            font.pixelSize: 15
            text: page.player.errorText
        }

        ThemedText {
            font.pixelSize: 16
            font.bold: true
            //% "Movement style"
            text: qsTrId("Player/MoveStyleLabel")
        }
        Row {
            width: parent.width
            spacing: 12
            DiceMoveTile {
                objectName: "moveTileNormal"
                width: (parent.width - 12) / 2
                moveType: "Normal"
                //% "Jump"
                label: qsTrId("Player/MoveNormal")
                selected: page.player.moveType === moveType
                onTapped: page.player.SelectMoveType(moveType)
            }
            DiceMoveTile {
                objectName: "moveTileTeleport"
                width: (parent.width - 12) / 2
                moveType: "Teleport"
                //% "Teleport"
                label: qsTrId("Player/MoveTeleport")
                selected: page.player.moveType === moveType
                onTapped: page.player.SelectMoveType(moveType)
            }
        }
    }

    // The field shows what the controller holds after every change: the typed text, the
    // stored name after a cancel or a refusal, the new name after a rename.
    function showName() {
        if (nameField.text !== page.player.name) {
            nameField.text = page.player.name
        }
    }
    Component.onCompleted: {
        showName()
        page.player.Changed.connect(showName)
        page.player.FocusReleased.connect(() => nameField.focus = false)
    }
}
