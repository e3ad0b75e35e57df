/*
 * Builds season records, blank or from the backend's JSON, and composes the text that identifies a
 * season and type.
 */
#include "Common/Player/RecordEntity.h"

namespace Zelbar::Common::Player {

RecordEntity RecordEntity::InitialRecord(const QString& playerId, const QString& type, int season) {
    // What is not set below keeps its initial value from the struct: counters at 0, an empty
    // playerName and the default grade.
    RecordEntity record;
    record.playerId = playerId;
    record.type = type;
    record.season = season;
    return record;
}

std::optional<RecordEntity> RecordEntity::FromJson(const QJsonObject& object) {
    // A missing field, a text or a fraction reads as 0, so a damaged counter does not make the
    // record unreadable.
    const auto integer = [&](const char* key) { return object.value(QLatin1String(key)).toInt(); };
    const auto grade = object.value(QStringLiteral("gradeId"));
    // Only these two fields can refuse a record. The grade may be absent but not of another type:
    // without gradeId the record gets "0", whereas a gradeId of 3 or null gives nullopt.
    if (!object.value(QStringLiteral("playerId")).isString() ||
        (!grade.isString() && !grade.isUndefined())) {
        return std::nullopt;
    }
    RecordEntity record;
    record.playerId = object.value(QStringLiteral("playerId")).toString();
    record.playerName = object.value(QStringLiteral("playerName")).toString();
    record.type = object.value(QStringLiteral("type")).toString();
    record.season = integer("season");
    record.total = integer("total");
    record.win = integer("win");
    record.winByFirst = integer("winByFirst");
    record.winBySecond = integer("winBySecond");
    record.lose = integer("lose");
    record.loseByFirst = integer("loseByFirst");
    record.loseBySecond = integer("loseBySecond");
    record.draw = integer("draw");
    record.drawByFirst = integer("drawByFirst");
    record.drawBySecond = integer("drawBySecond");
    record.currentStreak = integer("currentStreak");
    record.longestStreak = integer("longestStreak");
    record.rating = integer("rating");
    record.perfectGame = integer("perfectGame");
    // The default applies just to an absent grade, since other non-texts were refused above.
    record.gradeId = grade.toString(DefaultGradeId);
    record.finalRank = integer("finalRank");
    record.totalParticipant = integer("totalParticipant");
    record.totalSpectators = integer("totalSpectators");
    record.isShinyName = object.value(QStringLiteral("isShinyName")).toBool();
    return record;
}

QString RecordEntity::MakeIdentifier(int season, const QString& type) {
    // Season 4 and type T give "4:T".
    return QStringLiteral("%1:%2").arg(season).arg(type);
}

}  // namespace Zelbar::Common::Player
