#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Common {

// The remote parameter "app_version": the newest release and where to get it.
struct AppVersionEntity {
    QString LatestVersion;
    QString StoreUrl;

    static std::optional<AppVersionEntity> FromJson(const QJsonObject& object);
};

}  // namespace Zelbar::Common
