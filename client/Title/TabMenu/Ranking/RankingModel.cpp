/*
 * Builds the document store queries for rankings and their rows and converts the answers into
 * typed records. Both lookups return a future at once, and a backend failure travels through it to
 * the caller. The records keep the order of the documents but can be fewer than them.
 */
#include "Title/TabMenu/Ranking/RankingModel.h"

#include "Common/DocumentStoreClient.h"

namespace Zelbar::Title::TabMenu::Ranking {

using Common::DocumentStoreClient;

namespace {
template <typename T>
QList<T> Convert(const QList<QJsonObject>& documents) {
    QList<T> records;
    records.reserve(documents.size());
    for (const auto& document : documents) {
        // A row this version cannot read is left out rather than failing the whole list.
        if (auto record = T::FromJson(document)) {
            records.append(*record);
        }
    }
    return records;
}
}  // namespace

QString RankingModel::RankingsPath(int season, const QString& type) {
    // Each arg call fills the lowest markers left, so the calls must follow the path. Season 3 and
    // "standard" give "rankingSeasons/3/rankingTypes/standard/rankings".
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(RootCollectionName)
        .arg(season)
        .arg(RankingTypesCollectionName, type, RankingsCollectionName);
}

QFuture<QList<RankingEntity>> RankingModel::GetRankings(int season, const QString& type) {
    auto query = DocumentStoreClient::GetCollectionRef(RankingsPath(season, type) + u'/');
    // The filter applies on top of the path, so a document filed under this type with a different
    // type field is left out.
    query.WhereEqualTo(QStringLiteral("type"), type).OrderBy(QStringLiteral("order"));
    return DocumentStoreClient::GetList(query).then(Convert<RankingEntity>);
}

QFuture<QList<RankingPlayerEntity>> RankingModel::GetRankingPlayers(int season, const QString& type,
                                                                    const QString& rankingId) {
    // Extends the rankings path by the ranking's id, as in ".../rankings/abc/rankingPlayers".
    auto query = DocumentStoreClient::GetCollectionRef(
        RankingsPath(season, type) + u'/' + rankingId + u'/' + RankingPlayersCollectionName);
    query.OrderBy(QStringLiteral("rank"));
    return DocumentStoreClient::GetList(query).then(Convert<RankingPlayerEntity>);
}

}  // namespace Zelbar::Title::TabMenu::Ranking
