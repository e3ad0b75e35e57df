/*
 * Fetches the profile, the season and the two season records from the backend, keeps the latest of
 * each and announces them by signals. FindCurrentSeasonRecords reads the season once, loads the
 * records for it and then starts a listener; when that listener reports another season,
 * OnSeasonDocument loads the records again. Both paths set _season before LookUpRecords, because
 * the record path is built from it. Replies are handled with this object as context, so they run
 * in its thread and are dropped once it is destroyed.
 */
#include "Common/Player/PlayerManager.h"

#include <QCoreApplication>
#include <QTimer>

#include "Common/Analytics.h"
#include "Common/Backend/BackendError.h"
#include "Common/CloudFunctionClient.h"
#include "Common/Constants.h"
#include "Common/DocumentStoreClient.h"
#include "Common/DocumentStoreListener.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Common::Player {

namespace {
QString Text(std::string_view text) {
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A store that never closed a season has no document: the first season.
int SeasonOf(const std::optional<QJsonObject>& document) {
    // No document, no season field and a season that is not a number all end in the constant:
    // {"season": 4} gives 4, while {"season": "4"} gives CurrentSeason.
    const auto season = document ? document->value(QStringLiteral("season")) : QJsonValue();
    return season.isDouble() ? season.toInt() : Common::Constants::CurrentSeason;
}

// A lost listener is listened to again after this pause, so a dropped connection does not
// leave the client on a season the backend no longer accepts.
constexpr int SeasonRelistenMilliseconds = 2000;
}  // namespace

PlayerManager& PlayerManager::Instance() {
    // The application becomes the parent and deletes the manager, so the first call must come
    // after the application is built and no call may follow its destruction.
    static auto* manager = new PlayerManager(QCoreApplication::instance());
    return *manager;
}

PlayerManager::PlayerManager(QObject* parent)
    : QObject(parent), _season(Common::Constants::CurrentSeason) {}

void PlayerManager::LookUpPlayer() {
    CloudFunctionClient::Request<PlayerEntity>(QStringLiteral("v1_playerLookupOrCreate"))
        .then(this,
              [this](const PlayerEntity& player) {
                  // Stored before the signal, so a slot that calls GetPlayerEntity already reads
                  // the new profile.
                  _player = player;
                  Q_EMIT PlayerSubject(player);
              })
        .onFailed(this, [this](const Backend::BackendError& error) {
            Fail("The profile lookup failed", error.Message());
        });
}

void PlayerManager::UpdatePlayerName(const QString& newName) {
    CloudFunctionClient::Request<PlayerEntity>(QStringLiteral("v1_playerUpdateName"),
                                               {{QStringLiteral("name"), newName}})
        .then(this,
              [this](const PlayerEntity& player) {
                  // Slots connected directly to this signal still read the old name from
                  // GetPlayerEntity; the new one is in place when UpdatedNamePlayerSubject
                  // follows.
                  Q_EMIT IsCompleteEditingName(true);
                  _player = player;
                  Q_EMIT UpdatedNamePlayerSubject(player);
              })
        .onFailed(this, [this](const Backend::BackendError& error) {
            qCritical("The rename failed: %s", error.what());
            Analytics::ReportCrash(QStringLiteral("The rename failed: ") + error.Message());
            // The backend's own rules (spaces only, control or invisible characters).
            const bool refused = error.FunctionCode() == u"invalid-argument";
            // A failed rename ends here without ErrorMessage and without
            // IsCompleteEditingName(false), so a screen waiting for the outcome has to listen to
            // NameRefused as well.
            Q_EMIT NameRefused(
                refused
                    //% "This name cannot be used. A name has 1 to 16 characters, not
                    // only spaces, and no tabs, line breaks or invisible characters."
                    ? qtTrId("Player/NameRefused")
                    : qtTrId("Alerts/ConnectionFailed"));
        });
}

QString PlayerManager::GetCurrentTokenMoveType() const {
    auto text = UserPreferences::Instance().GetCurrentTokenMoveType();
    if (text != u"Normal" && text != u"Teleport") {
        qCritical("Invalid typeString: %s", qPrintable(text));
        // The stored text is left as it is, so an unknown style is logged again at every read
        // until SetCurrentTokenMoveType replaces it.
        return QStringLiteral("Normal");
    }
    return text;
}

bool PlayerManager::SetCurrentTokenMoveType(const QString& type) {
    if (type != u"Normal" && type != u"Teleport") {
        qCritical("Invalid type: %s", qPrintable(type));
        return false;
    }
    UserPreferences::Instance().SetCurrentTokenMoveType(type);
    return true;
}

void PlayerManager::FindCurrentSeasonRecords(const QString& playerId) {
    DocumentStoreClient::GetOne(SeasonsCollection, CurrentSeasonDocument)
        .then(this,
              [this, playerId](const std::optional<QJsonObject>& document) {
                  // Set without SeasonChanged. When the listener then reports this same season,
                  // OnSeasonDocument ignores it and the records are not loaded twice. If the read
                  // fails, neither the records nor the listener are started.
                  _season = SeasonOf(document);
                  LookUpRecords(playerId);
                  FollowSeason(playerId);
              })
        .onFailed(this, [this](const Backend::BackendError& error) {
            Fail("The current season could not be read", error.Message());
        });
}

void PlayerManager::StopFollowingSeason() {
    _seasonPlayerId.clear();
    // Deleting the listener also clears the QPointer: a retry still waiting on its timer finds
    // nothing to reconnect, and the next FollowSeason builds a new listener. When nothing is
    // followed, this deletes null, which does nothing.
    delete _seasonListener.data();
}

void PlayerManager::FollowSeason(const QString& playerId) {
    _seasonPlayerId = playerId;
    // The signals are connected only when the listener is created; connecting them at every call
    // would run the handlers several times for one document.
    if (!_seasonListener) {
        _seasonListener = new DocumentStoreListener(this);
        connect(_seasonListener, &IBidirectionable::Received, this,
                &PlayerManager::OnSeasonDocument);
        connect(_seasonListener, &IBidirectionable::Failed, this, [this](const QString& reason) {
            qWarning("The current season is no longer followed: %s", qPrintable(reason));
            QTimer::singleShot(SeasonRelistenMilliseconds, this, [this] {
                // Much can change during the pause: following may have been stopped, or another
                // call may have connected the listener already. The timer is tied to the manager,
                // not to the listener, hence the check for null.
                if (_seasonListener && !_seasonListener->IsListening() &&
                    !_seasonPlayerId.isEmpty()) {
                    _seasonListener->Connect(SeasonsCollection, CurrentSeasonDocument);
                }
            });
        });
    }
    _seasonListener->Connect(SeasonsCollection, CurrentSeasonDocument);
}

void PlayerManager::OnSeasonDocument(const std::optional<QJsonObject>& document) {
    const auto season = SeasonOf(document);
    // Other changes to the document leave the season equal and stop here. The test is for any
    // difference, so a lower season, or a fall back to the first one when the document disappears,
    // counts as a move too.
    if (season == _season) {
        return;
    }
    // Must precede the signal and the lookups: slots read the new value from CurrentSeason, and
    // LookUpRecord puts it into the path.
    _season = season;
    Q_EMIT SeasonChanged(season);
    if (!_seasonPlayerId.isEmpty()) {
        LookUpRecords(_seasonPlayerId);
    }
}

void PlayerManager::LookUpRecords(const QString& playerId) {
    LookUpRecord(playerId, Text(Common::Constants::StandardMatchType));
    LookUpRecord(playerId, Text(Common::Constants::VarietyMatchType));
}

void PlayerManager::LookUpRecord(const QString& playerId, const QString& type) {
    // Season 4 and a type T give recordSeasons/4/recordTypes/T/records, in which the player's id
    // names the document.
    const auto path =
        QStringLiteral("recordSeasons/%1/recordTypes/%2/records").arg(_season).arg(type);
    DocumentStoreClient::GetOne(path, playerId)
        .then(this,
              [this, playerId, type](const std::optional<QJsonObject>& document) {
                  std::optional<RecordEntity> record;
                  if (document) {
                      record = RecordEntity::FromJson(*document);
                      if (!record) {
                          Fail("A season record is unreadable", type);
                          // The record kept so far stays in place and no record signal is sent;
                          // the player sees just the general error.
                          return;
                      }
                  } else {
                      // A missing document is no failure: the player simply has no record of this
                      // type in the season yet and gets a blank one.
                      record = RecordEntity::InitialRecord(playerId, type, _season);
                  }
                  if (type == Text(Common::Constants::StandardMatchType)) {
                      _standard = *record;
                      Q_EMIT StandardRecordSubject(*record);
                  } else {
                      // Takes whatever is not the standard type. LookUpRecords asks for two types,
                      // so a third would need its own branch or it would overwrite the variety
                      // record.
                      _variety = *record;
                      Q_EMIT VarietyRecordSubject(*record);
                  }
              })
        .onFailed(this, [this](const Backend::BackendError& error) {
            Fail("A season record lookup failed", error.Message());
        });
}

void PlayerManager::Fail(const char* what, const QString& message) {
    // The details go to the log and the crash report, while the player gets one general sentence
    // whatever went wrong.
    qCritical("%s: %s", what, qPrintable(message));
    Analytics::ReportCrash(QString::fromLatin1(what) + QStringLiteral(": ") + message);
    //% "Connection failed."
    Q_EMIT ErrorMessage(qtTrId("Alerts/ConnectionFailed"));
}

}  // namespace Zelbar::Common::Player
