#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Title::TabMenu::Ranking {

// One ranking the backend publishes for a season and type; `id` names its rows' collection.
struct RankingEntity {
    QString id;
    QString type;
    QString rankingBy;
    qint32 order = 0;
    qint32 season = 0;

    // "rating" gives "Rating", the end of its label's translation id.
    QString GetCapitalizedRankingBy() const;
    static std::optional<RankingEntity> FromJson(const QJsonObject& object);
};

// One ranked player of a ranking.
struct RankingPlayerEntity {
    qint32 rank = 0;
    QString playerId;
    QString playerName;
    qint32 score = 0;
    QString scoreName;
    QString gradeId;
    bool isShinyName = false;

    static std::optional<RankingPlayerEntity> FromJson(const QJsonObject& object);
};

}  // namespace Zelbar::Title::TabMenu::Ranking
