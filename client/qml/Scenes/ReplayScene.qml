import QtQuick

PlaceholderScene {
    sceneName: "ReplayScene"
}
