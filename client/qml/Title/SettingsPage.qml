import QtQuick
import Zelbar

// Settings: general (music, effects, language), the Google account, and the supporters.
Item {
    id: page
    property var settings
    objectName: "settingsPage"

    IndexList {
        id: sections
        x: 12
        width: parent.width - 24
        titles: [
            //% "General"
            qsTrId("Settings/General"),
            //% "Account"
            qsTrId("Settings/Account"),
            //% "Credits"
            qsTrId("Settings/Credit")
        ]
        selected: page.settings.section
        onPicked: (row) => page.settings.SelectSection(row)
    }

    Rectangle {
        x: 12
        y: sections.height + 12
        width: parent.width - 24
        height: parent.height - y - 12
        radius: 12
        color: "#fff4dc"

        Column {
            objectName: "settingsGeneral"
            visible: page.settings.section === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 18
            OptionSelector {
                objectName: "musicSelector"
                //% "Music"
                label: qsTrId("Settings/Music")
                //% "On"
                options: [qsTrId("Settings/On"), qsTrId("Settings/Off")]
                index: page.settings.musicOn ? 0 : 1
                onPicked: (i) => page.settings.SetMusic(i === 0)
            }
            OptionSelector {
                objectName: "effectsSelector"
                //% "Sound effects"
                label: qsTrId("Settings/SoundEffects")
                //% "Off"
                options: [qsTrId("Settings/On"), qsTrId("Settings/Off")]
                index: page.settings.effectsOn ? 0 : 1
                onPicked: (i) => page.settings.SetEffects(i === 0)
            }
            // Every language by its own name: the player picks one, then one restart alert.
            Column {
                objectName: "languageList"
                spacing: 6
                ThemedText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    //% "Language"
                    text: qsTrId("Settings/Language")
                    color: Color.darkBrownTextColor
                    font.pixelSize: 16
                    font.bold: true
                }
                Grid {
                    columns: 3
                    spacing: 4
                    Repeater {
                        model: page.settings.languages
                        Rectangle {
                            required property int index
                            required property string modelData
                            readonly property bool current: index === page.settings.languageIndex
                            objectName: "languageRow" + index
                            width: 104
                            height: 34
                            radius: 8
                            color: current ? Color.winTextColor : "#f0dfb8"
                            ThemedText {
                                objectName: "languageName" + parent.index
                                anchors.fill: parent
                                anchors.margins: 4
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                                font.pixelSize: 15
                                font.bold: parent.current
                                color: Color.darkBrownTextColor
                                text: parent.modelData
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    SoundManager.PlaySE(SoundManager.ClickButton)
                                    page.settings.ChooseLanguage(parent.index)
                                }
                            }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "settingsAccount"
            visible: page.settings.section === 1
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 18
            ThemedText {
                objectName: "accountText"
                visible: page.settings.linkedWithGoogle || page.settings.googleOffered
                width: parent.width
                wrapMode: Text.WordWrap
                color: Color.darkBrownTextColor
                font.pixelSize: 16
                text: page.settings.linkedWithGoogle
                      //% "Your account is linked with Google."
                      ? qsTrId("Settings/AccountLinked")
                      //% "Link your account with Google to keep your data safe and play on other devices."
                      : qsTrId("Settings/AccountLinkDescription")
            }
            PanelButton {
                objectName: "linkGoogleButton"
                visible: page.settings.googleOffered && !page.settings.linkedWithGoogle
                width: parent.width
                height: 52
                opacity: page.settings.busy ? 0.5 : 1
                //% "Sign in with Google"
                text: qsTrId("Settings/AccountLoginWithGoogle")
                onClicked: page.settings.LinkAccount()
            }
        }

        Flickable {
            objectName: "settingsCredits"
            visible: page.settings.section === 2
            anchors.fill: parent
            anchors.margins: 20
            clip: true
            contentHeight: names.height
            Column {
                id: names
                width: parent.width
                spacing: 8
                ThemedText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: Color.darkBrownTextColor
                    font.pixelSize: 18
                    font.bold: true
                    //% "Thanks to our supporters"
                    text: qsTrId("Settings/CreditThanks")
                }
                ThemedText {
                    objectName: "creditsEmpty"
                    visible: page.settings.sponsorsLoaded && page.settings.sponsorNames.length === 0
                    color: Color.darkBrownTextColor
                    //% "No supporters are listed yet."
                    text: qsTrId("Settings/CreditEmpty")
                }
                Repeater {
                    model: page.settings.sponsorNames
                    delegate: ThemedText {
                        required property string modelData
                        color: Color.darkBrownTextColor
                        text: modelData
                    }
                }
            }
        }
    }
}
