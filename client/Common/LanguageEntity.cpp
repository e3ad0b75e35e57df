/*
 * Writes a language record as JSON text and reads it back from a parsed object.
 */
#include "Common/LanguageEntity.h"

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

QString LanguageEntity::ToJsonText() const {
    return Util::JsonText::OrderedObject({{QStringLiteral("name"), name},
                                          {QStringLiteral("locale"), locale},
                                          {QStringLiteral("displayName"), displayName}});
}

std::optional<LanguageEntity> LanguageEntity::FromJson(const QJsonObject& object) {
    const auto name = object.value(QStringLiteral("name"));
    const auto locale = object.value(QStringLiteral("locale"));
    const auto displayName = object.value(QStringLiteral("displayName"));
    // A missing member yields an undefined value, which is not a string, so one absent or null
    // member rejects the whole record instead of leaving a blank field.
    if (!name.isString() || !locale.isString() || !displayName.isString()) {
        return std::nullopt;
    }
    return LanguageEntity{name.toString(), locale.toString(), displayName.toString()};
}

}  // namespace Zelbar::Common
