/*
 * Collects filters and an ordering through chained calls and turns them into the body of a query
 * request. Filters add up, while a later ordering replaces the earlier one.
 */
#include "Common/DocumentQuery.h"

namespace Zelbar::Common {

DocumentQuery& DocumentQuery::WhereEqualTo(const QString& field, const QJsonValue& value) {
    _where.append(QJsonObject{{QStringLiteral("field"), field}, {QStringLiteral("value"), value}});
    return *this;
}

DocumentQuery& DocumentQuery::OrderBy(const QString& field) {
    _orderBy = {{QStringLiteral("field"), field}, {QStringLiteral("direction"), "asc"}};
    return *this;
}

DocumentQuery& DocumentQuery::OrderByDescending(const QString& field) {
    _orderBy = {{QStringLiteral("field"), field}, {QStringLiteral("direction"), "desc"}};
    return *this;
}

QJsonObject DocumentQuery::ToRequestBody() const {
    QJsonObject body{{QStringLiteral("collection"), _collection}};
    // Unused parts are left out of the body rather than sent empty, so a bare query holds just its
    // collection.
    if (!_where.isEmpty()) {
        body.insert(QStringLiteral("where"), _where);
    }
    if (!_orderBy.isEmpty()) {
        body.insert(QStringLiteral("orderBy"), _orderBy);
    }
    return body;
}

}  // namespace Zelbar::Common
