/*
 * Reads a news item from its stored JSON and picks the text for a language.
 */
#include "Title/News/NewsItemEntity.h"

namespace Zelbar::Title::News {

namespace {
// A value that is not an object gives an empty map, and an entry that is not a string gives an
// empty text.
QMap<QString, QString> Texts(const QJsonValue& value) {
    QMap<QString, QString> texts;
    const auto object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        texts.insert(it.key(), it.value().toString());
    }
    return texts;
}
}  // namespace

std::optional<NewsItemEntity> NewsItemEntity::FromJson(const QJsonObject& object) {
    const auto stamp = object.value(QStringLiteral("updatedAt"))
                           .toObject()
                           .value(QStringLiteral("$timestamp"))
                           .toString();
    // The date is the one required field; other missing fields become empty.
    auto updatedAt = QDateTime::fromString(stamp, Qt::ISODateWithMs);
    if (!updatedAt.isValid()) {
        return std::nullopt;
    }
    return NewsItemEntity{object.value(QStringLiteral("id")).toString(),
                          object.value(QStringLiteral("imagePath")).toString(), updatedAt.toUTC(),
                          Texts(object.value(QStringLiteral("title"))),
                          Texts(object.value(QStringLiteral("body")))};
}

QString NewsItemEntity::TextFor(const QMap<QString, QString>& texts, const QString& locale) {
    if (const auto it = texts.find(locale); it != texts.end()) {
        return *it;
    }
    if (const auto it = texts.find(QStringLiteral("en")); it != texts.end()) {
        return *it;
    }
    // The map is sorted by key, so with only "fr" and "ja" present, a request for "de" returns the
    // "fr" text.
    return texts.isEmpty() ? QString() : texts.first();
}

}  // namespace Zelbar::Title::News
