/*
 * Turns a document query into one SELECT plus its parameters. A builder collects the collection
 * name, field segments and filter values and hands back numbered placeholders, so none of them
 * becomes part of the SQL text. Filters are appended first, then either the id ordering or the
 * typed sort expression.
 */
#include "Store/PostgresQuery.h"

namespace Zelbar::Backend::Store {

namespace {
class Builder {
public:
    explicit Builder(bool inIndex) : indexed(inIndex) {}

    std::string Parameter(std::string value) {
        // The placeholder's number is the list's size after the push: the first value is $1, so
        // entries must keep their places.
        parameters.push_back(std::move(value));
        return "$" + std::to_string(parameters.size());
    }

    // doc -> 'a' -> 'b', each segment a parameter.
    std::string Member(const std::vector<std::string>& field) {
        std::string expression = indexed ? "doc" : "(body::jsonb)";
        for (const auto& segment : field) {
            // The cast selects lookup by member name: a segment "0" finds the member called 0, not
            // an array's first element.
            expression += " -> " + Parameter(segment) + "::text";
        }
        return "(" + expression + ")";
    }

    static Json Nested(const std::vector<std::string>& field, const Json& value) {
        Json nested = value;
        // Wraps from the innermost segment outwards: path a, b with value 1 becomes {"b":1}, then
        // {"a":{"b":1}}.
        for (auto segment = field.rbegin(); segment != field.rend(); ++segment) {
            nested = Json{{*segment, std::move(nested)}};
        }
        return nested;
    }

    bool indexed;
    PgConnection::Parameters parameters;
};

std::string OrderBy(const std::string& v, bool descending) {
    const std::string direction = descending ? " DESC" : "";
    // CASE, not AND: only CASE promises not to apply "-" to a scalar.
    const std::string isTimestamp = "(CASE WHEN jsonb_typeof(" + v + ") = 'object' THEN (" + v +
                                    " - '$timestamp') = '{}'::jsonb AND jsonb_typeof(" + v +
                                    " -> '$timestamp') = 'string' ELSE false END)";
    const std::string rank = "CASE jsonb_typeof(" + v +
                             ") WHEN 'null' THEN 0 WHEN 'boolean' THEN 1 WHEN 'number' THEN 2 "
                             "WHEN 'string' THEN 4 WHEN 'array' THEN 5 ELSE CASE WHEN " +
                             isTimestamp + " THEN 3 ELSE 6 END END";
    const std::string number = "CASE jsonb_typeof(" + v + ") WHEN 'number' THEN (" + v +
                               " #>> '{}')::float8 WHEN 'boolean' THEN CASE WHEN " + v +
                               " = 'true'::jsonb THEN 1 ELSE 0 END END";
    const std::string text = "(CASE WHEN jsonb_typeof(" + v + ") = 'string' THEN " + v +
                             " #>> '{}' WHEN " + isTimestamp + " THEN " + v +
                             " ->> '$timestamp' WHEN jsonb_typeof(" + v +
                             ") IN ('array', 'object') THEN " + v + "::text END) COLLATE \"C\"";
    // Number and text are null where they don't apply, so they only break ties within a rank: true
    // sorts as (1, 1, null), "b" as (4, null, "b"). The id ascends even when the query descends.
    return " ORDER BY " + rank + direction + ", " + number + direction + ", " + text + direction +
           ", id COLLATE \"C\"";
}
}  // namespace

PostgresQuery PostgresQuery::For(const DocumentQuery& query, bool indexed) {
    Builder builder(indexed);
    std::string sql =
        "SELECT id, body FROM documents WHERE collection = " + builder.Parameter(query.collection);
    for (const auto& filter : query.filters) {
        if (indexed) {
            // Containment alone would accept {"k":{"a":1,"b":2}} for a filter {"a":1} on k; the
            // equality below rejects it.
            sql += " AND doc @> " +
                   builder.Parameter(Builder::Nested(filter.field, filter.value).dump()) +
                   "::jsonb";
        }
        sql += " AND " + builder.Member(filter.field) + " = " +
               builder.Parameter(filter.value.dump()) + "::jsonb";
    }
    if (!query.ordering) {
        return {sql + " ORDER BY id COLLATE \"C\"", std::move(builder.parameters)};
    }
    const auto v = builder.Member(query.ordering->field);
    // A missing member gives SQL null and drops the document; a stored JSON null passes and gets
    // rank 0.
    sql += " AND " + v + " IS NOT NULL" + OrderBy(v, query.ordering->descending);
    return {std::move(sql), std::move(builder.parameters)};
}

}  // namespace Zelbar::Backend::Store
