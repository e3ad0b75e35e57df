/*
 * Fetches a type's rankings, then the rows of each, and caches both for the life of the object.
 * Rankings are emitted before their rows are requested, because the receiver needs them to place
 * the rows. _pending counts the running lookups, so a whole batch shows as one loading period.
 */
#include "Title/TabMenu/Ranking/RankingViewModel.h"

#include "Common/Analytics.h"
#include "Common/Backend/BackendError.h"
#include "Title/TabMenu/Ranking/RankingModel.h"

namespace Zelbar::Title::TabMenu::Ranking {

void RankingViewModel::GetRankings(const QString& type) {
    // A request during loading is dropped, not queued.
    if (IsLoading()) {
        return;
    }
    if (const auto cached = _rankings.constFind(type); cached != _rankings.constEnd()) {
        Q_EMIT RankingEntities(type, *cached);
        // Rows whose lookup failed earlier are not in the cache, so this loop fetches just those
        // again.
        for (const auto& ranking : *cached) {
            GetRankingPlayers(type, ranking.id);
        }
        return;
    }
    Begin();
    RankingModel::GetRankings(_season, type)
        .then(this,
              [this, type](const QList<RankingEntity>& rankings) {
                  _rankings.insert(type, rankings);
                  Q_EMIT RankingEntities(type, rankings);
                  for (const auto& ranking : rankings) {
                      GetRankingPlayers(type, ranking.id);
                  }
                  // Ends only after the row lookups have begun: with two uncached rankings the
                  // count goes 1, 3, 2, so loading does not switch off in between.
                  End();  // an empty list ends the loading here
              })
        .onFailed(this,
                  [this](const Common::Backend::BackendError& error) { Fail(error.Message()); });
}

void RankingViewModel::GetRankingPlayers(const QString& type, const QString& rankingId) {
    // The type is part of the key, so equal ranking ids under two types stay apart.
    const auto key = type + u'/' + rankingId;
    if (const auto cached = _players.constFind(key); cached != _players.constEnd()) {
        Q_EMIT RankingPlayers(type, rankingId, *cached);
        return;
    }
    Begin();
    RankingModel::GetRankingPlayers(_season, type, rankingId)
        .then(this,
              [this, type, rankingId, key](const QList<RankingPlayerEntity>& rows) {
                  _players.insert(key, rows);
                  Q_EMIT RankingPlayers(type, rankingId, rows);
                  End();
              })
        .onFailed(this,
                  [this](const Common::Backend::BackendError& error) { Fail(error.Message()); });
}

void RankingViewModel::Begin() {
    if (_pending++ == 0) {
        Q_EMIT IsLoadingChanged(true);
    }
}

void RankingViewModel::End() {
    // Each Begin needs exactly one End, on success or failure; a missing one would leave the page
    // loading for good.
    if (--_pending == 0) {
        Q_EMIT IsLoadingChanged(false);
    }
}

void RankingViewModel::Fail(const QString& message) {
    qCritical("A ranking lookup failed: %s", qPrintable(message));
    Common::Analytics::ReportCrash(QStringLiteral("A ranking lookup failed: ") + message);
    Q_EMIT ErrorMessage(qtTrId("Alerts/ConnectionFailed"));
    // A failed lookup counts as finished too. Each failure emits its own message, so three failed
    // row lookups give three.
    End();
}

}  // namespace Zelbar::Title::TabMenu::Ranking
