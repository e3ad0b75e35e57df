#pragma once

#include <QJsonObject>
#include <optional>

namespace Zelbar::Common {

// The remote parameter "maintenance": whether the service is down and until when (Unix seconds).
struct MaintenanceEntity {
    bool IsUnderMaintenance = false;
    qint32 Until = 0;

    static std::optional<MaintenanceEntity> FromJson(const QJsonObject& object);
};

}  // namespace Zelbar::Common
