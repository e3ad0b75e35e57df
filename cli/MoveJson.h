#pragma once

#include "Common/Json.h"
#include "Match/MoveEntity.h"

namespace Zelbar::Cli {

// {"tokenId": ID, "to": {"positionX", "positionY", "positionZ"}} or {"tokenId": ID, "goal": true}
inline Common::Json MoveToJson(const Match::MoveEntity& move) {
    Common::Json json = Common::Json::object();
    json["tokenId"] = move.tokenId;
    if (move.isGoal) {
        json["goal"] = true;
    } else {
        json["to"] = Common::Json{{"positionX", move.positionX},
                                  {"positionY", move.positionY},
                                  {"positionZ", move.positionZ}};
    }
    return json;
}

}  // namespace Zelbar::Cli
