#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace Zelbar::Common::Util {

// JSON text helpers for stored records whose member order is fixed (QJsonObject sorts keys).
class JsonText {
public:
    using Members = QList<QPair<QString, QJsonValue>>;
    static QString OrderedObject(const Members& members);
    // The object a text holds, or none when it is not valid JSON or not an object.
    static std::optional<QJsonObject> ParseObject(const QString& text);
    // Looks a member up without regard to letter case, as function results are matched.
    static QJsonValue ValueIgnoringCase(const QJsonObject& object, const QString& key);
};

}  // namespace Zelbar::Common::Util
