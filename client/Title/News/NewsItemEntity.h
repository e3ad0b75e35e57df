#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace Zelbar::Title::News {

// One news item: a title and a body per language, and a picture for updates.
struct NewsItemEntity {
    QString id;
    QString imagePath;
    QDateTime updatedAt;
    QMap<QString, QString> title;
    QMap<QString, QString> body;

    static std::optional<NewsItemEntity> FromJson(const QJsonObject& object);
    // The text for a locale code; English, then any text, when that locale has none.
    static QString TextFor(const QMap<QString, QString>& texts, const QString& locale);
    bool operator==(const NewsItemEntity&) const = default;
};

using NewsItems = QList<NewsItemEntity>;

}  // namespace Zelbar::Title::News
