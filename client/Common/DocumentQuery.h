#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace Zelbar::Common {

// A query on one collection: equality filters and at most one ordering, no limit.
class DocumentQuery {
public:
    explicit DocumentQuery(QString collection) : _collection(std::move(collection)) {}

    DocumentQuery& WhereEqualTo(const QString& field, const QJsonValue& value);
    DocumentQuery& OrderBy(const QString& field);
    DocumentQuery& OrderByDescending(const QString& field);

    const QString& Collection() const { return _collection; }
    QJsonObject ToRequestBody() const;

private:
    QString _collection;
    QJsonArray _where;
    QJsonObject _orderBy;
};

}  // namespace Zelbar::Common
