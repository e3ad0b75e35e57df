/*
 * Serves the rows of one ranking to a view by role and marks the player's own row. SetPlayers
 * replaces the rows and the own id together, and everything else is worked out from those two on
 * request.
 */
#include "Title/TabMenu/Ranking/RankingPlayersModel.h"

namespace Zelbar::Title::TabMenu::Ranking {

void RankingPlayersModel::SetPlayers(const QList<RankingPlayerEntity>& players,
                                     const QString& myId) {
    beginResetModel();
    _players = players;
    _myId = myId;
    endResetModel();
    // The count and myIndex properties notify through this signal, so it follows once the new rows
    // are in place.
    Q_EMIT Reset();
}

int RankingPlayersModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent gets 0 rows.
    return parent.isValid() ? 0 : Count();
}

QVariant RankingPlayersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= _players.size()) {
        return {};
    }
    const auto& row = _players.at(index.row());
    switch (role) {
        case Rank:
            return row.rank;
        case PlayerName:
            return row.playerName;
        case Score:
            return row.score;
        case GradeId:
            return row.gradeId;
        case IsShinyName:
            return row.isShinyName;
        case IsMine:
            // After Clear the own id is empty. The first test keeps it from matching a row whose
            // player id is empty too.
            return !_myId.isEmpty() && row.playerId == _myId;
        default:
            return {};
    }
}

QHash<int, QByteArray> RankingPlayersModel::roleNames() const {
    return {{Rank, "rank"},       {PlayerName, "playerName"},   {Score, "score"},
            {GradeId, "gradeId"}, {IsShinyName, "isShinyName"}, {IsMine, "isMine"}};
}

int RankingPlayersModel::MyIndex() const {
    for (int i = 0; i < _players.size(); ++i) {
        if (!_myId.isEmpty() && _players[i].playerId == _myId) {
            return i;
        }
    }
    // The same value as for an own row at the top, so use the IsMine role to tell whether the
    // player is ranked.
    return 0;
}

}  // namespace Zelbar::Title::TabMenu::Ranking
