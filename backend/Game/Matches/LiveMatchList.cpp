/*
 * Builds the list of watchable matches afresh on each call. Newest queries the matches not ended,
 * drops those LiveMatchRule rejects, sorts the rest by start time and converts only as many as the
 * limit allows.
 */
#include "Game/Matches/LiveMatchList.h"

#include <algorithm>

#include "Game/Common/GameCollections.h"
#include "Game/Matches/LiveMatchRule.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Game::Matches {

namespace {
// A null startedAt counts as missing and falls through to createdAt. The fallback value is static
// because a reference to it is returned.
const Store::Json& StartOf(const Store::Json& match) {
    static const Store::Json none;
    for (const char* key : {"startedAt", "createdAt"}) {
        const auto found = match.find(key);
        if (found != match.end() && !found->is_null()) {
            return *found;
        }
    }
    return none;
}

Store::Json Listed(Store::StoredDocument document) {
    auto match = std::move(document.data);
    match["id"] = document.id;
    match["records"] = Store::Json::array();
    return match;
}
}  // namespace

std::size_t LiveMatchList::LimitFrom(const Store::Json& settings) {
    const auto found = settings.find("inProgressLimit");
    // A negative, fractional or non-numeric limit gives the default; 0 is accepted and makes the
    // list empty.
    if (found != settings.end() && found->is_number_unsigned()) {
        return found->get<std::size_t>();
    }
    return DefaultLimit;
}

Store::Json LiveMatchList::Newest() {
    // Every match the backend creates carries isEnded; the filter spares reading ended ones.
    auto documents =
        _store.Query({Common::Collections::Matches, {{{"isEnded"}, false}}, std::nullopt});
    std::erase_if(documents,
                  [](const Store::StoredDocument& d) { return !LiveMatchRule::IsLive(d.data); });
    // Greater than 0 puts later starts first; matches with equal starts keep the order the query
    // gave them.
    std::stable_sort(documents.begin(), documents.end(),
                     [](const Store::StoredDocument& a, const Store::StoredDocument& b) {
                         return Store::DocumentValues::Compare(StartOf(a.data), StartOf(b.data)) >
                                0;
                     });
    Store::Json list = Store::Json::array();
    for (auto& document : documents) {
        if (list.size() >= _limit) {
            break;
        }
        list.push_back(Listed(std::move(document)));
    }
    return list;
}

}  // namespace Zelbar::Backend::Game::Matches
