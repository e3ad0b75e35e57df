/*
 * Builds the requests for creating and joining private rooms, reads their answers and sorts a
 * looked-up match into what a watcher may do with it. The two answers are read with different
 * strictness: creating a room needs both ids, while joining accepts an absent match id as the
 * valid reply that there is no such room. Nothing here keeps state, so the calls depend on each
 * other only through the room id passed along.
 */
#include "Title/Room/RoomModel.h"

#include "Common/CloudFunctionClient.h"
#include "Common/Util/JsonText.h"

namespace Zelbar::Title::Room {

using Common::Util::JsonText;

namespace {
// Yields nothing for a missing key or a value that is not text: the number 12 is not turned into
// "12". Empty text is passed on, so callers check for it themselves.
std::optional<QString> TextOf(const QJsonObject& object, const QString& key) {
    const auto value = JsonText::ValueIgnoringCase(object, key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}
}  // namespace

std::optional<CreateRoomResponseEntity> CreateRoomResponseEntity::FromJson(
    const QJsonObject& object) {
    const auto roomId = TextOf(object, QStringLiteral("RoomId"));
    const auto matchId = TextOf(object, QStringLiteral("MatchId"));
    // The presence checks must come first, because the isEmpty calls dereference the optionals.
    if (!roomId || !matchId || roomId->isEmpty() || matchId->isEmpty()) {
        return std::nullopt;
    }
    return CreateRoomResponseEntity{*roomId, *matchId};
}

std::optional<JoinRoomResponseEntity> JoinRoomResponseEntity::FromJson(const QJsonObject& object) {
    // Only a value of the wrong type makes the answer unreadable. For example, {"MatchId": 7}
    // gives nullopt, while {} gives an entity with an empty id whose RoomExists() is false.
    const auto value = JsonText::ValueIgnoringCase(object, QStringLiteral("MatchId"));
    // A missing or null id is the same answer as an empty one.
    if (!value.isString() && !value.isNull() && !value.isUndefined()) {
        return std::nullopt;
    }
    return JoinRoomResponseEntity{value.toString()};
}

QJsonObject RoomModel::CreateRoomParameters(int season, const RoomMatchRuleEntity& rules,
                                            const QString& tokenMoveType, bool isShinyName) {
    // isFirst has three states: true, false, or JSON null when the creator left it unset; the key
    // is present in each case. QJsonObject keeps its keys sorted, so rearranging these lines does
    // not change the object.
    return {{QStringLiteral("boardType"), rules.BoardType},
            {QStringLiteral("isFirst"), rules.IsFirst ? QJsonValue(*rules.IsFirst) : QJsonValue()},
            {QStringLiteral("timeLimit"), rules.TimeLimit},
            {QStringLiteral("numberOfObstacles"), rules.NumberOfObstacles},
            {QStringLiteral("isSymmetricObstacles"), rules.IsSymmetricObstacles},
            {QStringLiteral("firstHighJumpDice"), rules.FirstHighJumpDice},
            {QStringLiteral("secondHighJumpDice"), rules.SecondHighJumpDice},
            {QStringLiteral("firstLowJumpDice"), rules.FirstLowJumpDice},
            {QStringLiteral("secondLowJumpDice"), rules.SecondLowJumpDice},
            {QStringLiteral("firstTallDice"), rules.FirstTallDice},
            {QStringLiteral("secondTallDice"), rules.SecondTallDice},
            {QStringLiteral("season"), season},
            {QStringLiteral("tokenMoveType"), tokenMoveType},
            {QStringLiteral("isShinyName"), isShinyName}};
}

QFuture<CreateRoomResponseEntity> RoomModel::CreateRoom(int season,
                                                        const RoomMatchRuleEntity& rules,
                                                        const QString& tokenMoveType,
                                                        bool isShinyName) {
    return Common::CloudFunctionClient::Request<CreateRoomResponseEntity>(
        CreateRoomFunction, CreateRoomParameters(season, rules, tokenMoveType, isShinyName));
}

// A request that succeeds does not mean the player is in a room; the caller still has to check
// RoomExists() on the result.
QFuture<JoinRoomResponseEntity> RoomModel::JoinRoom(int season, const QString& roomId,
                                                    const QString& tokenMoveType,
                                                    bool isShinyName) {
    return Common::CloudFunctionClient::Request<JoinRoomResponseEntity>(
        JoinRoomFunction, {{QStringLiteral("roomId"), roomId},
                           {QStringLiteral("season"), season},
                           {QStringLiteral("tokenMoveType"), tokenMoveType},
                           {QStringLiteral("isShinyName"), isShinyName}});
}

// Tells apart no match at all from one that still lacks a player; only the number of entries in
// "players" is looked at, not what they contain.
RoomWatchState RoomModel::WatchStateOf(const std::optional<QJsonObject>& match) {
    if (!match) {
        return RoomWatchState::DoesNotExist;
    }
    // A missing "players", or one that is not an object, becomes an empty object. Its size of 0
    // gives NotStartedYet, as does 1 for the creator alone; exactly 2 gives Watchable.
    const auto players = match->value(QStringLiteral("players")).toObject();
    return players.size() == 2 ? RoomWatchState::Watchable : RoomWatchState::NotStartedYet;
}

}  // namespace Zelbar::Title::Room
