#pragma once

#include "Store/Json.h"

// The parameters of the room calls as the game client sends them, for the tests that make
// rooms: a plain 5x6 room of the current season, with `changes` written over it.
namespace Zelbar::Backend::Tests::RoomRequests {

inline Store::Json CreateParams(const Store::Json& changes = Store::Json::object()) {
    Store::Json params = {
        {"boardType", "5x6"},        {"isFirst", nullptr},           {"timeLimit", 120},
        {"numberOfObstacles", 0},    {"isSymmetricObstacles", true}, {"firstHighJumpDice", 0},
        {"secondHighJumpDice", 0},   {"firstLowJumpDice", 0},        {"secondLowJumpDice", 0},
        {"firstTallDice", 0},        {"secondTallDice", 0},          {"season", 4},
        {"tokenMoveType", "Normal"}, {"isShinyName", true}};
    for (const auto& [key, value] : changes.items()) {
        params[key] = value;
    }
    return params;
}

inline Store::Json JoinParams(const std::string& roomId) {
    return {
        {"roomId", roomId}, {"season", 4}, {"tokenMoveType", "Teleport"}, {"isShinyName", true}};
}

}  // namespace Zelbar::Backend::Tests::RoomRequests
