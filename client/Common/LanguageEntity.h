#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Zelbar::Common {

struct LanguageEntity {
    QString name;         // the language's name in the localisation table
    QString locale;       // its locale code in the table
    QString displayName;  // the name shown to the user

    QString ToJsonText() const;  // members in the order name, locale, displayName
    static std::optional<LanguageEntity> FromJson(const QJsonObject& object);
    bool operator==(const LanguageEntity&) const = default;
};

}  // namespace Zelbar::Common
