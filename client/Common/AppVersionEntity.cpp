/*
 * Builds the version entry from two looked-up JSON values; a LatestVersion that is not a string
 * gives nullopt, while a StoreUrl that is not becomes an empty string.
 */
#include "Common/AppVersionEntity.h"

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

std::optional<AppVersionEntity> AppVersionEntity::FromJson(const QJsonObject& object) {
    using Util::JsonText;
    const auto latest = JsonText::ValueIgnoringCase(object, QStringLiteral("LatestVersion"));
    const auto url = JsonText::ValueIgnoringCase(object, QStringLiteral("StoreUrl"));
    if (!latest.isString()) {
        return std::nullopt;
    }
    return AppVersionEntity{latest.toString(), url.toString()};
}

}  // namespace Zelbar::Common
