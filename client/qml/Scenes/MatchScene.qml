import QtQuick

PlaceholderScene {
    sceneName: "MatchScene"
}
