#pragma once

#include <QJsonObject>
#include <QObject>

#include "Common/Streams/DisposalGroup.h"
#include "Title/PushNotification/Device/DeviceModel.h"

namespace Zelbar::Common {
class UserPreferences;
}

namespace Zelbar::Title::PushNotification {

// Registers this installation for push notifications once: a device id is kept in the
// preferences from the first token on, and the device document is written then.
class PushNotificationManager : public QObject {
    Q_OBJECT

public:
    PushNotificationManager(QString playerId, Common::UserPreferences& preferences, QString locale,
                            QObject* parent = nullptr);

    static QString PlatformText();
    static QString NewDeviceId();

    bool HasDeviceEntity();
    void OptInPushNotification();
    void OnTokenReceived(const QString& token);
    // Messages that arrive while the game runs are not shown.
    void OnMessageReceived(const QJsonObject& message);

Q_SIGNALS:
    void IsFinished(bool finished);

private:
    void Finish();

    Common::Streams::DisposalGroup CompositeDisposable;
    bool _needCreate = false;
    QString _playerId;
    QString _deviceId;
    QString _locale;
    Common::UserPreferences& _preferences;
    Device::DeviceModel _model;
};

}  // namespace Zelbar::Title::PushNotification
