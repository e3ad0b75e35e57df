/*
 * Offers the write that stores a device registration; the returned future reports the outcome.
 */
#pragma once

#include <QFuture>

#include "Title/PushNotification/Device/DeviceEntity.h"

namespace Zelbar::Title::PushNotification::Device {

class DeviceModel {
public:
    static inline const QString DevicesCollectionName = QStringLiteral("devices");
    QFuture<DeviceEntity> SetDevice(const DeviceEntity& device) const;
};

}  // namespace Zelbar::Title::PushNotification::Device
