#include "Title/PushNotification/PushNotificationManager.h"

#include <QTimer>
#include <QUuid>

#include "Common/Backend/BackendError.h"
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
#if defined(Q_OS_IOS)
    return QStringLiteral("ios");
#else
    return QStringLiteral("android");
#endif
}

QString PushNotificationManager::NewDeviceId() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

bool PushNotificationManager::HasDeviceEntity() {
    if (const auto stored = _preferences.GetDeviceId()) {
        _deviceId = *stored;
        return true;
    }
    _needCreate = true;
    _deviceId = NewDeviceId();  // stored only once a token arrives
    return false;
}

void PushNotificationManager::OptInPushNotification() {
    QTimer::singleShot(0, this, [this] {
        Q_EMIT IsFinished(true);
        OnTokenReceived(NewDeviceId());
    });
}

void PushNotificationManager::OnTokenReceived(const QString& token) {
    qInfo("Received Registration Token: ");
    if (!_needCreate) {
        return;
    }
    _needCreate = false;
    _preferences.SetDeviceId(_deviceId);
    const auto now = QDateTime::currentDateTime();
    _model.SetDevice({_deviceId, PlatformText(), _playerId, _locale, token, now, now})
        .onFailed([](const Common::Backend::BackendError& error) {
            qWarning("The device could not be registered: %s", error.what());
            return Device::DeviceEntity();
        });
}

}  // namespace Zelbar::Title::PushNotification
