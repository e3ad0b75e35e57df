#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "Common/MatchInProgressEntity.h"
#include "Common/Streams/DisposalGroup.h"
#include "Title/News/NewsModel.h"

namespace Zelbar::Title::Start {

// One run of the start sequence from the maintenance check on: each step starts the next on
// success and every failure ends on ErrorMessage. Made anew for every run; a retry calls
// CheckUnderMaintenance again on the same object.
class StartViewModel : public QObject {
    Q_OBJECT

public:
    static inline const QString MaintenanceKey = QStringLiteral("maintenance");
    static inline const QString AppVersionKey = QStringLiteral("app_version");
    static inline const QString MatchesCollection = QStringLiteral("matches");

    enum class Step { CheckingMaintenance, CheckingVersion, SigningIn, GatheringTitleData };
    Q_ENUM(Step)

    explicit StartViewModel(QString appVersion, QObject* parent = nullptr);

    void CheckUnderMaintenance();
    void CheckAppVersion();
    void LogIn();
    void FetchTitleData(const QString& playerId);

    static QString FormatMaintenanceEnd(qint32 until);

Q_SIGNALS:
    void StepStarted(Zelbar::Title::Start::StartViewModel::Step step);
    void Updates(const Zelbar::Title::News::NewsItems& items);
    void Notices(const Zelbar::Title::News::NewsItems& items);
    void MaintenanceUntil(const QString& formatted);
    void ErrorMessage(const QString& message);
    void StoreUrlString(const QString& url);
    void MatchIdInProgress(const QString& matchId);
    void WarningMessage(const QString& message);
    // The kept player was refused; only the player decides whether to start afresh.
    void KeptSignInRefused();

private:
    // Runs `next` with the signed-in user's id, signing in first when needed.
    void WithSession(std::function<void(const QString&)> next);
    void FetchMaintenance();
    void CheckMatchInProgress();
    void Failed(const char* step, const QString& detail);

    QString _appVersion;
    std::optional<Common::MatchInProgressEntity> _matchInProgress;
    News::NewsModel _newsModel;
    Common::Streams::DisposalGroup _signIn;
};

}  // namespace Zelbar::Title::Start
