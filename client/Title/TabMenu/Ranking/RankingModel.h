/*
 * Declares the two lookups for published rankings, which keep no state and are used in turn: the
 * first gives the ranking ids, the second takes one of them to read its rows.
 */
#pragma once

#include <QFuture>
#include <QList>

#include "Title/TabMenu/Ranking/RankingEntity.h"

namespace Zelbar::Title::TabMenu::Ranking {

// Reads the published rankings: rankingSeasons/<season>/rankingTypes/<type>/rankings/...
class RankingModel {
public:
    // These names are segments of the stored paths, so changing one makes the queries read a
    // different collection.
    static inline const QString RootCollectionName = QStringLiteral("rankingSeasons");
    static inline const QString RankingTypesCollectionName = QStringLiteral("rankingTypes");
    static inline const QString RankingsCollectionName = QStringLiteral("rankings");
    static inline const QString RankingPlayersCollectionName = QStringLiteral("rankingPlayers");

    // The type's rankings in their order.
    static QFuture<QList<RankingEntity>> GetRankings(int season, const QString& type);
    // A ranking's rows by rank.
    static QFuture<QList<RankingPlayerEntity>> GetRankingPlayers(int season, const QString& type,
                                                                 const QString& rankingId);

private:
    // Both lookups build on this path, so a change here moves the rankings and their rows
    // together.
    static QString RankingsPath(int season, const QString& type);
};

}  // namespace Zelbar::Title::TabMenu::Ranking
