/*
 * Fetches a messaging token from the backend and, for an installation without a stored device id,
 * writes its device document. HasDeviceEntity has to run before OptInPushNotification: it chooses
 * the id and sets _needCreate, without which an arriving token is ignored. A missing connection, a
 * failed request and a received token all lead to IsFinished(true), so the signal tells that the
 * attempt is over, not that it succeeded.
 */
#include "Title/PushNotification/PushNotificationManager.h"

#include <QTimer>
#include <QUuid>

#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"
#include "Common/PlatformType.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Title::PushNotification {

PushNotificationManager::PushNotificationManager(QString playerId,
                                                 Common::UserPreferences& preferences,
                                                 QString locale, QObject* parent)
    : QObject(parent),
      _playerId(std::move(playerId)),
      _locale(std::move(locale)),
      _preferences(preferences) {}

QString PushNotificationManager::PlatformText() {
    return Common::Describe(Common::CurrentPlatform);
}

QString PushNotificationManager::NewDeviceId() {
    // Id128 gives 32 hexadecimal digits without braces or dashes.
    return QUuid::createUuid().toString(QUuid::Id128);
}

bool PushNotificationManager::HasDeviceEntity() {
    // With a stored id _needCreate stays false, so a token received later writes nothing.
    if (const auto stored = _preferences.GetDeviceId()) {
        _deviceId = *stored;
        return true;
    }
    _needCreate = true;
    _deviceId = NewDeviceId();  // stored only once a token arrives
    return false;
}

void PushNotificationManager::OptInPushNotification() {
    // The desktop grants the permission at once; the token comes from the backend, which
    // delivers to it over the player's open connections.
    auto* store = Common::DocumentStoreClient::DocumentStore();
    if (store == nullptr) {
        // Even here the signal comes only after this method has returned, so a caller may connect
        // to IsFinished after the call.
        Finish();
        return;
    }
    CompositeDisposable.Add(connect(store, &Common::Backend::BackendConnection::Message, this,
                                    &PushNotificationManager::OnMessageReceived));
    // A failed request skips the first continuation and reaches onFailed, so Finish runs once on
    // either path. Passing this as the context runs both on this object's thread.
    store->Request(QStringLiteral("getMessagingToken"))
        .then(this,
              [this](const QJsonObject& result) {
                  // An answer without a token reads as empty text, which OnTokenReceived logs and
                  // drops.
                  OnTokenReceived(result.value(QStringLiteral("token")).toString());
                  Finish();
              })
        .onFailed(this, [this](const Common::Backend::BackendError& error) {
            qWarning("No messaging token: %s", error.what());
            Finish();
        });
}

void PushNotificationManager::OnMessageReceived(const QJsonObject&) {}

void PushNotificationManager::Finish() {
    // Queued, so that a receiver may delete this object.
    QTimer::singleShot(0, this, [this] { Q_EMIT IsFinished(true); });
}

void PushNotificationManager::OnTokenReceived(const QString& token) {
    if (token.isEmpty()) {
        qInfo("No messaging token: the device is not registered");
        return;
    }
    if (!_needCreate) {
        return;
    }
    // Cleared first, so a second token cannot write the document again.
    _needCreate = false;
    _preferences.SetDeviceId(_deviceId);
    const auto now = QDateTime::currentDateTimeUtc();
    // The values follow the field order of DeviceEntity; the first five are all QString, so
    // swapping two would still compile. The handler captures nothing, so it can run after a
    // receiver of IsFinished has deleted this object, and it returns an empty entity only because
    // the future's type requires one.
    _model.SetDevice({_deviceId, PlatformText(), _playerId, _locale, token, now, now})
        .onFailed([](const Common::Backend::BackendError& error) {
            qWarning("The device could not be registered: %s", error.what());
            return Device::DeviceEntity();
        });
}

}  // namespace Zelbar::Title::PushNotification
