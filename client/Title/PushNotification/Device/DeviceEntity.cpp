/*
 * Converts a device registration to and from its stored JSON. Both directions use the same keys,
 * so a renamed key has to change in both.
 */
#include "Title/PushNotification/Device/DeviceEntity.h"

#include "Common/DocumentStoreClient.h"

namespace Zelbar::Title::PushNotification::Device {

namespace {
// Timestamps are stored as an object with the text under "$timestamp". Anything else yields an
// invalid QDateTime rather than an error.
QDateTime ReadTimestamp(const QJsonValue& value) {
    return QDateTime::fromString(value.toObject().value(QStringLiteral("$timestamp")).toString(),
                                 Qt::ISODateWithMs);
}
}  // namespace

QJsonObject DeviceEntity::ToJson() const {
    using Common::DocumentStoreClient;
    return {{QStringLiteral("id"), id},
            {QStringLiteral("platform"), platform},
            {QStringLiteral("playerId"), playerId},
            {QStringLiteral("locale"), locale},
            {QStringLiteral("token"), token},
            {QStringLiteral("createdAt"), DocumentStoreClient::Timestamp(createdAt)},
            {QStringLiteral("updatedAt"), DocumentStoreClient::Timestamp(updatedAt)}};
}

// Always returns a value: missing fields become empty strings or invalid dates, so callers must
// check the fields they need.
std::optional<DeviceEntity> DeviceEntity::FromJson(const QJsonObject& object) {
    return DeviceEntity{object.value(QStringLiteral("id")).toString(),
                        object.value(QStringLiteral("platform")).toString(),
                        object.value(QStringLiteral("playerId")).toString(),
                        object.value(QStringLiteral("locale")).toString(),
                        object.value(QStringLiteral("token")).toString(),
                        ReadTimestamp(object.value(QStringLiteral("createdAt"))),
                        ReadTimestamp(object.value(QStringLiteral("updatedAt")))};
}

}  // namespace Zelbar::Title::PushNotification::Device
