import QtQuick

PlaceholderScene {
    sceneName: "WatchScene"
}
