/*
 * Reads the maintenance flag and its end time from a JSON object.
 */
#include "Common/MaintenanceEntity.h"

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

std::optional<MaintenanceEntity> MaintenanceEntity::FromJson(const QJsonObject& object) {
    using Util::JsonText;
    const auto flag = JsonText::ValueIgnoringCase(object, QStringLiteral("IsUnderMaintenance"));
    const auto until = JsonText::ValueIgnoringCase(object, QStringLiteral("Until"));
    // The flag is required, while Until may be absent and then becomes 0. An Until of null or text
    // rejects the whole object.
    if (!flag.isBool() || !(until.isDouble() || until.isUndefined())) {
        return std::nullopt;
    }
    return MaintenanceEntity{flag.toBool(), static_cast<qint32>(until.toInteger())};
}

}  // namespace Zelbar::Common
