/*
 * Writes JSON objects in the member order the caller gives, and reads objects back through Qt's
 * parser.
 */
#include "Common/Util/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Zelbar::Common::Util {

namespace {
QString ValueText(const QJsonValue& value) {
    // QJsonDocument needs an array or object at its root, so a lone value is serialised inside an
    // array: the string abc becomes ["abc"], then "abc".
    const auto text =
        QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return text.mid(1, text.size() - 2);  // strip the wrapping brackets
}
}  // namespace

QString JsonText::OrderedObject(const Members& members) {
    QStringList parts;
    for (const auto& [key, value] : members) {
        // Keys go through ValueText too, which quotes and escapes them.
        parts << ValueText(key) + u':' + ValueText(value);
    }
    return u'{' + parts.join(u',') + u'}';
}

std::optional<QJsonObject> JsonText::ParseObject(const QString& text) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

QJsonValue JsonText::ValueIgnoringCase(const QJsonObject& object, const QString& key) {
    // An exact match wins over keys that differ in case. A stored null is not Undefined, so it
    // counts as found.
    if (const auto exact = object.value(key); !exact.isUndefined()) {
        return exact;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    return QJsonValue(QJsonValue::Undefined);
}

}  // namespace Zelbar::Common::Util
