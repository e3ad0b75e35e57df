import QtQuick

PlaceholderScene {
    sceneName: "SoloMatchScene"
}
