#pragma once

#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Store {

// Applies a query's filters and ordering to a collection's documents; shared by the engines
// that cannot express every value comparison in SQL.
class QueryEvaluator {
public:
    static std::vector<StoredDocument> Evaluate(const DocumentQuery& query,
                                                std::vector<StoredDocument> documents);

private:
    static bool Matches(const DocumentQuery& query, const Json& data);
};

}  // namespace Zelbar::Backend::Store
