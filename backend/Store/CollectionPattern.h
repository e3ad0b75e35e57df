#pragma once

#include <string>

namespace Zelbar::Backend::Store {

// A collection path in which "*" stands for any one segment ("matchTicketPools/*/matchTickets").
class CollectionPattern {
public:
    static bool Matches(const std::string& pattern, const std::string& collection);
};

}  // namespace Zelbar::Backend::Store
