#pragma once

#include <compare>
#include <string>

namespace Zelbar::Backend::Store {

// A document's address: its collection path ("matchTicketPools/P/matchTickets") and its id.
struct DocumentKey {
    std::string collection;
    std::string id;

    auto operator<=>(const DocumentKey&) const = default;
    std::string Text() const { return collection + "/" + id; }
};

}  // namespace Zelbar::Backend::Store
