/*
 * Cuts one page out of a query's ordered result and makes the cursor that leads to the next. Of
 * decodes the cursor it is given, skips to the first document IsAfter accepts, takes up to the
 * limit and has CursorAfter encode the last one taken. The documents must arrive in the query's
 * order, as nothing here sorts them.
 */
#include "Protocol/QueryPage.h"

#include <QByteArray>
#include <algorithm>

#include "Common/JsonInput.h"
#include "Protocol/RequestError.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Protocol {

namespace {
[[noreturn]] void BadCursor() {
    throw RequestError("bad-request", "\"startAfter\" is not a cursor of this query");
}

// A missing ordering field counts as null both in the cursor and in the comparison with it, so the
// two agree.
Store::Json OrderingValue(const Store::DocumentQuery& query, const Store::StoredDocument& doc) {
    const auto* value = Store::DocumentValues::Lookup(doc.data, query.ordering->field);
    return value ? *value : Store::Json(nullptr);
}
}  // namespace

std::string QueryPage::CursorAfter(const Store::DocumentQuery& query,
                                   const Store::StoredDocument& last) {
    Store::Json place{{"id", last.id}};
    if (query.ordering) {
        place["value"] = OrderingValue(query, last);
    }
    return QByteArray::fromStdString(place.dump())
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

bool QueryPage::IsAfter(const Store::DocumentQuery& query, const Store::StoredDocument& document,
                        const Store::Json& place) {
    const auto& id = place["id"].get_ref<const std::string&>();
    if (query.ordering) {
        // Descending, with a place of value 10: a document of value 7 compares below it, the sign
        // flips, and it comes after.
        auto order = Store::DocumentValues::Compare(OrderingValue(query, document), place["value"]);
        if (query.ordering->descending) {
            order = -order;
        }
        if (order != 0) {
            return order > 0;
        }
    }
    // Equal values go by ascending id, in descending queries too; the place's own document is not
    // after itself, so it is not repeated.
    return document.id > id;
}

Store::Json QueryPage::Of(const Store::DocumentQuery& query,
                          std::vector<Store::StoredDocument> documents, std::size_t limit,
                          const std::optional<std::string>& cursor) {
    auto first = documents.begin();
    if (cursor) {
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromStdString(*cursor),
            QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            BadCursor();
        }
        const auto place = Common::JsonInput::ParseOrDiscarded(decoded.decoded.toStdString());
        // IsAfter reads these members unchecked. A cursor made with an ordering is refused by a
        // query without one, and the reverse.
        if (!place.is_object() || !place.contains("id") || !place["id"].is_string() ||
            place.contains("value") != query.ordering.has_value()) {
            BadCursor();
        }
        first = std::find_if(documents.begin(), documents.end(),
                             [&](const auto& document) { return IsAfter(query, document, place); });
    }
    const auto last =
        std::next(first, static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                             limit, static_cast<std::size_t>(documents.end() - first))));
    const bool more = last != documents.end() && last != first;
    // Made before the loop below, which moves out the data that the ordering value is read from.
    const auto next = more ? CursorAfter(query, *std::prev(last)) : std::string();
    Store::Json page = Store::Json::array();
    for (auto it = first; it != last; ++it) {
        page.push_back({{"id", it->id}, {"data", std::move(it->data)}});
    }
    Store::Json result{{"documents", std::move(page)}};
    if (more) {
        result["next"] = next;
    }
    return result;
}

}  // namespace Zelbar::Backend::Protocol
