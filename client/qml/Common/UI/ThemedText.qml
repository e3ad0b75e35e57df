import QtQuick
import Zelbar

// Every visible text of the game: the current language's font, white unless told otherwise.
Text {
    color: "white"
    font.family: LanguageManager.loadedFontFamily
    font.pixelSize: 18
}
