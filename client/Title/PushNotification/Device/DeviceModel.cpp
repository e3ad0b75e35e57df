/*
 * Writes a device to the document named by its own id, so the caller must set the id first.
 */
#include "Title/PushNotification/Device/DeviceModel.h"

#include "Common/DocumentStoreClient.h"

namespace Zelbar::Title::PushNotification::Device {

QFuture<DeviceEntity> DeviceModel::SetDevice(const DeviceEntity& device) const {
    return Common::DocumentStoreClient::Set(DevicesCollectionName, device.id, device);
}

}  // namespace Zelbar::Title::PushNotification::Device
