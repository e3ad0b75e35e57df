#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Title::PushNotification::Device {

// The document "devices" / id that lets the backend address notifications to a player.
struct DeviceEntity {
    QString id;
    QString platform;
    QString playerId;
    QString locale;
    QString token;
    QDateTime createdAt;
    QDateTime updatedAt;

    QJsonObject ToJson() const;
    static std::optional<DeviceEntity> FromJson(const QJsonObject& object);
};

}  // namespace Zelbar::Title::PushNotification::Device
