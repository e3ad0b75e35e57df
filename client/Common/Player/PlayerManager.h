#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "Common/Player/PlayerEntity.h"
#include "Common/Player/RecordEntity.h"

namespace Zelbar::Common {
class DocumentStoreListener;
}

namespace Zelbar::Common::Player {

// The signed-in player's profile, current season and records, shared by every screen of the run.
class PlayerManager : public QObject {
    Q_OBJECT

public:
    static inline const QString SeasonsCollection = QStringLiteral("seasons");
    static inline const QString CurrentSeasonDocument = QStringLiteral("current");

    static PlayerManager& Instance();
    explicit PlayerManager(QObject* parent = nullptr);

    const std::optional<PlayerEntity>& GetPlayerEntity() const { return _player; }
    const RecordEntity& StandardRecordEntity() const { return _standard; }
    const RecordEntity& VarietyRecordEntity() const { return _variety; }
    // The season the backend accepts tickets, rooms and records for: read at every start and
    // followed while the app runs, as an operator may close a season under a running client.
    int CurrentSeason() const { return _season; }

    void LookUpPlayer();
    // Asks the backend to rename the player; it trims the name and may refuse it.
    void UpdatePlayerName(const QString& newName);
    // The movement style kept in the preferences ("Normal" when none or an unknown one).
    QString GetCurrentTokenMoveType() const;
    // false for a text that names no style, which is not kept.
    bool SetCurrentTokenMoveType(const QString& type);
    // Reads the current season first, then both records of that season; from then on follows
    // the season and reads the records again whenever it moves on.
    void FindCurrentSeasonRecords(const QString& playerId);
    // Stops following the season (sign-out, a reset of the backend connection).
    void StopFollowingSeason();

Q_SIGNALS:
    void PlayerSubject(const Zelbar::Common::Player::PlayerEntity& player);
    void StandardRecordSubject(const Zelbar::Common::Player::RecordEntity& record);
    void VarietyRecordSubject(const Zelbar::Common::Player::RecordEntity& record);
    void ErrorMessage(const QString& message);
    void UpdatedNamePlayerSubject(const Zelbar::Common::Player::PlayerEntity& player);
    void IsCompleteEditingName(bool complete);
    // A rename that did not happen, with the text that tells the player why.
    void NameRefused(const QString& message);
    void SeasonChanged(int season);

private:
    void LookUpRecords(const QString& playerId);
    void LookUpRecord(const QString& playerId, const QString& type);
    void FollowSeason(const QString& playerId);
    void OnSeasonDocument(const std::optional<QJsonObject>& document);
    void Fail(const char* what, const QString& message);

    std::optional<PlayerEntity> _player;
    RecordEntity _standard;
    RecordEntity _variety;
    int _season;
    QString _seasonPlayerId;  // whose records a new season reads
    QPointer<DocumentStoreListener> _seasonListener;
};

}  // namespace Zelbar::Common::Player
