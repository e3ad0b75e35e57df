#pragma once

#include <QHash>
#include <QObject>

#include "Title/TabMenu/Ranking/RankingEntity.h"

namespace Zelbar::Title::TabMenu::Ranking {

// The ranking page's data for one visit: each type's rankings and each ranking's rows are read
// once and served from memory afterwards.
class RankingViewModel : public QObject {
    Q_OBJECT

public:
    explicit RankingViewModel(int season, QObject* parent = nullptr)
        : QObject(parent), _season(season) {}

    // Publishes the type's rankings, then the rows of each.
    void GetRankings(const QString& type);
    bool IsLoading() const { return _pending > 0; }
    int Season() const { return _season; }

Q_SIGNALS:
    void IsLoadingChanged(bool loading);
    void RankingEntities(const QString& type,
                         const QList<Zelbar::Title::TabMenu::Ranking::RankingEntity>& rankings);
    void RankingPlayers(const QString& type, const QString& rankingId,
                        const QList<Zelbar::Title::TabMenu::Ranking::RankingPlayerEntity>& rows);
    void ErrorMessage(const QString& message);

private:
    void GetRankingPlayers(const QString& type, const QString& rankingId);
    void Begin();
    void End();
    void Fail(const QString& message);

    int _season;
    int _pending = 0;
    QHash<QString, QList<RankingEntity>> _rankings;
    QHash<QString, QList<RankingPlayerEntity>> _players;  // by "type/ranking id"
};

}  // namespace Zelbar::Title::TabMenu::Ranking
