/*
 * Reads rankings and their rows from JSON objects. Only the identifying field is required: without
 * it the result is nullopt and the caller can leave the record out, while other missing fields
 * become empty, zero or false.
 */
#include "Title/TabMenu/Ranking/RankingEntity.h"

namespace Zelbar::Title::TabMenu::Ranking {

QString RankingEntity::GetCapitalizedRankingBy() const {
    // Only the first character changes: "win" gives "Win", and an empty text stays empty.
    return rankingBy.isEmpty() ? rankingBy : rankingBy.left(1).toUpper() + rankingBy.mid(1);
}

std::optional<RankingEntity> RankingEntity::FromJson(const QJsonObject& object) {
    const auto id = object.value(QStringLiteral("id"));
    // An empty id is refused as well, because the id becomes a segment of the path to the
    // ranking's rows.
    if (!id.isString() || id.toString().isEmpty()) {
        return std::nullopt;
    }
    // A missing or non-integer order reads as 0, which puts the ranking in the first list.
    return RankingEntity{id.toString(), object.value(QStringLiteral("type")).toString(),
                         object.value(QStringLiteral("rankingBy")).toString(),
                         object.value(QStringLiteral("order")).toInt(),
                         object.value(QStringLiteral("season")).toInt()};
}

std::optional<RankingPlayerEntity> RankingPlayerEntity::FromJson(const QJsonObject& object) {
    const auto playerId = object.value(QStringLiteral("playerId"));
    // An empty player id is accepted here, unlike an empty ranking id.
    if (!playerId.isString()) {
        return std::nullopt;
    }
    return RankingPlayerEntity{object.value(QStringLiteral("rank")).toInt(),
                               playerId.toString(),
                               object.value(QStringLiteral("playerName")).toString(),
                               object.value(QStringLiteral("score")).toInt(),
                               object.value(QStringLiteral("scoreName")).toString(),
                               object.value(QStringLiteral("gradeId")).toString(),
                               object.value(QStringLiteral("isShinyName")).toBool()};
}

}  // namespace Zelbar::Title::TabMenu::Ranking
