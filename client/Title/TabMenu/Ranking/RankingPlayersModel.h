#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include "Title/TabMenu/Ranking/RankingEntity.h"

namespace Zelbar::Title::TabMenu::Ranking {

// The rows of one ranking list, for a list view that makes rows only as they come into view.
class RankingPlayersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the ranking page")
    Q_PROPERTY(int count READ Count NOTIFY Reset)
    Q_PROPERTY(int myIndex READ MyIndex NOTIFY Reset)

public:
    enum Role { Rank = Qt::UserRole + 1, PlayerName, Score, GradeId, IsShinyName, IsMine };

    using QAbstractListModel::QAbstractListModel;

    void SetPlayers(const QList<RankingPlayerEntity>& players, const QString& myId);
    void Clear() { SetPlayers({}, {}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int Count() const { return static_cast<int>(_players.size()); }
    // The own row's index; 0 when the player is not ranked (0 never scrolls).
    int MyIndex() const;

Q_SIGNALS:
    void Reset();

private:
    QList<RankingPlayerEntity> _players;
    QString _myId;
};

}  // namespace Zelbar::Title::TabMenu::Ranking
