#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "Match/Solo/SoloMatchRuleEntity.h"

namespace Zelbar::Title::Room {

// The rules a room's creator chooses; "first" and "second" name the sides by who moves first.
struct RoomMatchRuleEntity : Match::Solo::MatchRuleBaseEntity {
    int NumberOfObstacles = 0;
    bool IsSymmetricObstacles = true;
    int FirstHighJumpDice = 0;
    int SecondHighJumpDice = 0;
    int FirstLowJumpDice = 0;
    int SecondLowJumpDice = 0;
    int FirstTallDice = 0;
    int SecondTallDice = 0;
};

struct CreateRoomResponseEntity {
    QString RoomId;
    QString MatchId;
    static std::optional<CreateRoomResponseEntity> FromJson(const QJsonObject& object);
};

// An empty match id: no room the player can join has this id (none, closed, full or the
// player's own), all shown alike as a room that does not exist.
struct JoinRoomResponseEntity {
    QString MatchId;
    bool RoomExists() const { return !MatchId.isEmpty(); }
    static std::optional<JoinRoomResponseEntity> FromJson(const QJsonObject& object);
};

// What a looked-up room offers someone who wants to watch it.
enum class RoomWatchState { Watchable, NotStartedYet, DoesNotExist };

// The backend calls of private rooms.
class RoomModel {
public:
    static inline const QString CreateRoomFunction = QStringLiteral("v5_roomCreate");
    static inline const QString JoinRoomFunction = QStringLiteral("v3_roomJoin");

    static QFuture<CreateRoomResponseEntity> CreateRoom(int season,
                                                        const RoomMatchRuleEntity& rules,
                                                        const QString& tokenMoveType,
                                                        bool isShinyName);
    static QFuture<JoinRoomResponseEntity> JoinRoom(int season, const QString& roomId,
                                                    const QString& tokenMoveType, bool isShinyName);
    // The parameters of "v5_roomCreate", in the order the backend lists them.
    static QJsonObject CreateRoomParameters(int season, const RoomMatchRuleEntity& rules,
                                            const QString& tokenMoveType, bool isShinyName);
    // A room's current match (MatchModel::LookupByRoomId) as a watcher sees it: both players in,
    // only its creator, or no open room.
    static RoomWatchState WatchStateOf(const std::optional<QJsonObject>& match);
};

}  // namespace Zelbar::Title::Room
