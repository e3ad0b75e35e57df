#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Protocol {

// One page of a query's result: at most `limit` documents after the cursor, in the query's
// order, and the cursor of the next page when there is more. The cursor names the last
// document's place in the order (its ordering value and id), not a count, so documents added
// or removed before it between pages shift nothing.
class QueryPage {
public:
    // Throws a bad-request RequestError for a cursor this server did not make.
    static Store::Json Of(const Store::DocumentQuery& query,
                          std::vector<Store::StoredDocument> documents, std::size_t limit,
                          const std::optional<std::string>& cursor);

private:
    static std::string CursorAfter(const Store::DocumentQuery& query,
                                   const Store::StoredDocument& last);
    // Whether the document comes after the cursor's place in the query's order.
    static bool IsAfter(const Store::DocumentQuery& query, const Store::StoredDocument& document,
                        const Store::Json& place);
};

}  // namespace Zelbar::Backend::Protocol
