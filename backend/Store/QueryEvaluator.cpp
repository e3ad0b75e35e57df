/*
 * Evaluates a query in memory on its own copy of the document list: filters first, then, if an
 * ordering is given, drops documents without that field and sorts the rest.
 */
#include "Store/QueryEvaluator.h"

#include <algorithm>

#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Store {

std::vector<StoredDocument> QueryEvaluator::Evaluate(const DocumentQuery& query,
                                                     std::vector<StoredDocument> documents) {
    std::erase_if(documents, [&](const StoredDocument& d) { return !Matches(query, d.data); });
    if (!query.ordering) {
        return documents;
    }
    const auto& ordering = *query.ordering;
    // Must precede the sort, whose comparator dereferences Lookup's result unchecked.
    std::erase_if(documents, [&](const StoredDocument& d) {
        return DocumentValues::Lookup(d.data, ordering.field) == nullptr;
    });
    // Equal values keep their incoming order, in descending sorts too, since only the comparison
    // is turned round.
    std::stable_sort(
        documents.begin(), documents.end(), [&](const StoredDocument& a, const StoredDocument& b) {
            const int order =
                DocumentValues::Compare(*DocumentValues::Lookup(a.data, ordering.field),
                                        *DocumentValues::Lookup(b.data, ordering.field));
            return ordering.descending ? order > 0 : order < 0;
        });
    return documents;
}

bool QueryEvaluator::Matches(const DocumentQuery& query, const Json& data) {
    return std::all_of(query.filters.begin(), query.filters.end(), [&](const EqualityFilter& f) {
        const Json* value = DocumentValues::Lookup(data, f.field);
        // A missing field matches nothing, not even a filter for null; a query without filters
        // matches every document.
        return value != nullptr && DocumentValues::Compare(*value, f.value) == 0;
    });
}

}  // namespace Zelbar::Backend::Store
