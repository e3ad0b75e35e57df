/*
 * Declares a plain value type that is copied and compared as a whole.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Common::Player {

// One player's season record for one rated type, as the backend keeps it.
struct RecordEntity {
    static constexpr int DefaultRating = 0;
    // A grade is a text, in the JSON as well, so the default is "0" and not the number 0.
    static inline const QString DefaultGradeId = QStringLiteral("0");

    QString playerId;
    QString playerName;
    QString type;
    // These initial values are also what InitialRecord hands out for a player without a record.
    qint32 season = 0;
    qint32 total = 0;
    qint32 win = 0;
    qint32 winByFirst = 0;
    qint32 winBySecond = 0;
    qint32 lose = 0;
    qint32 loseByFirst = 0;
    qint32 loseBySecond = 0;
    qint32 draw = 0;
    qint32 drawByFirst = 0;
    qint32 drawBySecond = 0;
    qint32 currentStreak = 0;
    qint32 longestStreak = 0;
    qint32 rating = DefaultRating;
    qint32 perfectGame = 0;
    QString gradeId = DefaultGradeId;
    qint32 finalRank = 0;
    qint32 totalParticipant = 0;
    qint32 totalSpectators = 0;
    bool isShinyName = false;

    static RecordEntity InitialRecord(const QString& playerId, const QString& type, int season);
    static std::optional<RecordEntity> FromJson(const QJsonObject& object);
    static QString MakeIdentifier(int season, const QString& type);
    // Leaves the player out: records of two players for the same season and type share one
    // identifier.
    QString Identifier() const { return MakeIdentifier(season, type); }
    // Compares every field, so one changed counter or a new playerName makes two records differ.
    bool operator==(const RecordEntity&) const = default;
};

}  // namespace Zelbar::Common::Player
