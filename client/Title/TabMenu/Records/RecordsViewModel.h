#pragma once

#include <QList>
#include <QObject>

#include "Common/Player/RecordEntity.h"

namespace Zelbar::Title::TabMenu::Records {

// The records page's data: the current season's two records and every past season's, read
// once per visit. Newest season first, and within a season "variety" before "standard".
class RecordsViewModel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void SetCurrentRecord(const Common::Player::RecordEntity& record);
    // Reads every past season's records of the player, unless they are read or being read.
    void GetPastRecords(const QString& playerId, int currentSeason);

    bool IsLoading() const { return _loading; }
    bool PastRecordsLoaded() const { return _pastLoaded; }
    const QList<Common::Player::RecordEntity>& RecordList() const { return _records; }

    static bool ComesBefore(const Common::Player::RecordEntity& a,
                            const Common::Player::RecordEntity& b);

Q_SIGNALS:
    void IsLoadingChanged(bool loading);
    void Records(const QList<Zelbar::Common::Player::RecordEntity>& records);
    void ErrorMessage(const QString& message);

private:
    void Store(const Common::Player::RecordEntity& record);
    void Answered(int generation);
    void Failed(int generation, const QString& message);

    QList<Common::Player::RecordEntity> _records;
    bool _loading = false;
    bool _pastLoaded = false;
    int _generation = 0;
    int _waiting = 0;
};

}  // namespace Zelbar::Title::TabMenu::Records
