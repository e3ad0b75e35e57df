/*
 * Runs the start-up checks as a chain of asynchronous steps: maintenance, app version, sign-in,
 * then the title data. A step starts the next from its own continuation, so the chain simply stops
 * where one of them emits an ending signal instead. The last step fans out: player lookup, season
 * records, match check and both news lists are started without waiting for one another, so
 * listeners must not count on an order between their results. Continuations take this object as
 * their context, which ties them to its lifetime.
 */
#include "Title/Start/StartViewModel.h"

#include <stdexcept>

#include "Common/Analytics.h"
#include "Common/AppVersionEntity.h"
#include "Common/Authenticator.h"
#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"
#include "Common/MaintenanceEntity.h"
#include "Common/MatchInProgress/MatchInProgressManager.h"
#include "Common/Player/PlayerManager.h"
#include "Common/RemoteConfigClient.h"
#include "Common/Util/VersionChecker.h"

namespace Zelbar::Title::Start {

using Common::Backend::BackendError;

// The match in progress is read once, here. CheckMatchInProgress works on this copy, so a retry on
// the same object does not notice a match recorded in the meantime.
StartViewModel::StartViewModel(QString appVersion, QObject* parent)
    : QObject(parent),
      _appVersion(std::move(appVersion)),
      _matchInProgress(
          Common::MatchInProgress::MatchInProgressManager::Instance().GetMatchInProgress()) {}

QString StartViewModel::FormatMaintenanceEnd(qint32 until) {
    // The time is in seconds since the epoch, and zero or less gives an empty text. 86400 gives
    // "1970/01/02 00:00" on a device set to UTC and "1970/01/02 09:00" on one nine hours ahead.
    if (until <= 0) {
        return {};  // no end announced
    }
    return QDateTime::fromSecsSinceEpoch(until, Qt::UTC)
        .toLocalTime()
        .toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

void StartViewModel::CheckUnderMaintenance() {
    Q_EMIT StepStarted(Step::CheckingMaintenance);
    // The remote parameters are public: a new install under maintenance, or too old to play,
    // learns it before any account is made for it.
    FetchMaintenance();
}

void StartViewModel::FetchMaintenance() {
    Common::RemoteConfigClient::FetchParam<Common::MaintenanceEntity>(MaintenanceKey)
        .then(this,
              [this](const Common::MaintenanceEntity& maintenance) {
                  if (!maintenance.IsUnderMaintenance) {
                      CheckAppVersion();
                      return;
                  }
                  // The run ends here until CheckUnderMaintenance is called again. The text is
                  // empty when no end is announced, so the listener must cope with that.
                  Q_EMIT MaintenanceUntil(FormatMaintenanceEnd(maintenance.Until));
              })
        .onFailed(this, [this](const BackendError& error) {
            Failed("The maintenance check failed", error.Message());
        });
}

void StartViewModel::CheckAppVersion() {
    Q_EMIT StepStarted(Step::CheckingVersion);
    Common::RemoteConfigClient::FetchParam<Common::AppVersionEntity>(AppVersionKey)
        .then(this,
              [this](const Common::AppVersionEntity& version) {
                  // Stays false when the comparison throws, so the run goes on to LogIn as it does
                  // for a current version.
                  bool old = false;
                  try {
                      old = Common::Util::VersionChecker::IsOldVersion(_appVersion,
                                                                       version.LatestVersion);
                  } catch (const std::invalid_argument& error) {
                      // An operator's typo must not lock every player out.
                      qWarning("The version check is skipped: %s", error.what());
                  }
                  if (old) {
                      Q_EMIT StoreUrlString(version.StoreUrl);
                      return;
                  }
                  LogIn();
              })
        .onFailed(this, [this](const BackendError& error) {
            Failed("The version check failed", error.Message());
        });
}

void StartViewModel::LogIn() {
    Q_EMIT StepStarted(Step::SigningIn);
    // The rest of the run is passed in as a callback because the user id may be at hand now or
    // only after a sign-in has finished.
    WithSession([this](const QString& userId) { FetchTitleData(userId); });
}

// With a user already signed in, `next` runs before this method returns. Otherwise three listeners
// wait for the outcome of the sign-in, and the first decisive one removes all three, so one
// attempt continues or fails only once.
void StartViewModel::WithSession(std::function<void(const QString&)> next) {
    auto& authenticator = Common::Authenticator::Singleton();
    if (const auto userId = authenticator.GetUserId(); !userId.isEmpty()) {
        next(userId);
        return;
    }
    // Removes the listeners of an earlier attempt that is still waiting. Without this a retry
    // would leave two sets connected and one sign-in would run the title data step twice.
    _signIn.Dispose();
    _signIn.Add(QObject::connect(&authenticator, &Common::Authenticator::CurrentUserChanged, this,
                                 [this, next](const Common::AuthUser& user) {
                                     // A change to an empty user id is no sign-in: it is passed
                                     // over and the listeners stay connected.
                                     if (!user.UserId.isEmpty()) {
                                         _signIn.Dispose();  // only the first user continues
                                         next(user.UserId);
                                     }
                                 }));
    _signIn.Add(QObject::connect(&authenticator, &Common::Authenticator::SignInFailed, this,
                                 [this](const QString& message) {
                                     _signIn.Dispose();
                                     Failed("The sign-in failed", message);
                                 }));
    _signIn.Add(
        QObject::connect(&authenticator, &Common::Authenticator::KeptSignInRefused, this, [this] {
            _signIn.Dispose();
            // A refusal has its own signal and does not go through Failed, so it neither shows the
            // connection error nor sends a crash report.
            Q_EMIT KeptSignInRefused();
        }));
    // Comes after the connections so that an outcome signalled during the call itself is not
    // missed.
    authenticator.CheckLogin();
}

void StartViewModel::FetchTitleData(const QString& playerId) {
    Q_EMIT StepStarted(Step::GatheringTitleData);
    auto& players = Common::Player::PlayerManager::Instance();
    players.LookUpPlayer();
    players.FindCurrentSeasonRecords(playerId);
    CheckMatchInProgress();
    // The two news lists succeed or fail apart from each other: one can arrive while the other
    // raises ErrorMessage, and if both fail the message is emitted twice.
    _newsModel.FindUpdates()
        .then(this, [this](const News::NewsItems& items) { Q_EMIT Updates(items); })
        .onFailed(this, [this](const BackendError& error) {
            Failed("The updates could not be read", error.Message());
        });
    _newsModel.FindNotices()
        .then(this, [this](const News::NewsItems& items) { Q_EMIT Notices(items); })
        .onFailed(this, [this](const BackendError& error) {
            Failed("The notices could not be read", error.Message());
        });
}

// Each outcome handled here emits MatchIdInProgress and then WarningMessage, with empty texts for
// "nothing to return to" and "nothing to warn of". A listener that waits for both values relies on
// this, so a new branch must emit both too.
void StartViewModel::CheckMatchInProgress() {
    if (!_matchInProgress) {
        Q_EMIT MatchIdInProgress({});
        Q_EMIT WarningMessage({});
        return;
    }
    // Decided before the store is asked, so the player is not offered the match even if it is
    // still running.
    if (!_matchInProgress->CanReturnMatch()) {
        Q_EMIT MatchIdInProgress({});
        //% "You left previous matches too often; the match cannot be returned to."
        Q_EMIT WarningMessage(qtTrId("Title/UnnaturalBehaviorMessage"));
        Common::Analytics::LogEvent(QStringLiteral("warning_return_match_over_limitation"));
        return;
    }
    const auto matchId = _matchInProgress->MatchId;
    Common::DocumentStoreClient::GetOne(MatchesCollection, matchId)
        .then(this,
              [this, matchId](const std::optional<QJsonObject>& match) {
                  // A missing document counts as an ended match. A document without a boolean
                  // isEnded reads as false, so that match is still offered.
                  if (match && !match->value(QStringLiteral("isEnded")).toBool()) {
                      Q_EMIT MatchIdInProgress(matchId);
                      Q_EMIT WarningMessage({});
                      return;
                  }
                  Q_EMIT MatchIdInProgress({});
                  //% "You were disconnected from your previous match."
                  Q_EMIT WarningMessage(qtTrId("Title/DisconnectedMessage"));
                  Common::Analytics::LogEvent(QStringLiteral("warning_disconnected"));
              })
        .onFailed(this, [this](const BackendError& error) {
            // Does not go through Failed: the lookup error is reported, but the start goes on as
            // if there were no match.
            Common::Analytics::ReportCrash(QStringLiteral("The match in progress lookup failed: ") +
                                           error.Message());
            Q_EMIT MatchIdInProgress({});
            Q_EMIT WarningMessage({});
        });
}

void StartViewModel::Failed(const char* step, const QString& detail) {
    qCritical("%s: %s", step, qPrintable(detail));
    // The step and the detail go only to the log and the crash report; the player sees the same
    // connection text whichever step failed.
    Common::Analytics::ReportCrash(QString::fromLatin1(step) + QStringLiteral(": ") + detail);
    //% "Connection failed."
    Q_EMIT ErrorMessage(qtTrId("Alerts/ConnectionFailed"));
}

}  // namespace Zelbar::Title::Start
