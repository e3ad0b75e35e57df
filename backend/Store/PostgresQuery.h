#pragma once

#include <string>

#include "Store/DocumentStore.h"
#include "Store/PgConnection.h"

namespace Zelbar::Backend::Store {

// The SQL of one equality query with its parameters. Filtering and ordering happen in the
// database: each filter is a containment test the documents' GIN index answers, rechecked by
// exact equality (in a collection left out of the index, the equality alone, on each
// document's text); the ordering follows DocumentValues::Compare (null, booleans, numbers,
// timestamps, strings, lists, maps), ties by id.
struct PostgresQuery {
    std::string sql;
    PgConnection::Parameters parameters;

    static PostgresQuery For(const DocumentQuery& query, bool indexed);
};

}  // namespace Zelbar::Backend::Store
