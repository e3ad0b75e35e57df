#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace Zelbar::Backend::Store {

// The transactions a PostgreSQL snapshot saw running, from its text form
// ("xmin:xmax:xip,xip,..." of pg_current_snapshot()).
class PgSnapshot {
public:
    // Throws StoreError on a text that is not a snapshot.
    static PgSnapshot Parse(const std::string& text);

    bool Idle() const { return _running.empty(); }
    // Whether one of the transactions this snapshot saw running still runs in `later`.
    bool AnyStillRunningIn(const PgSnapshot& later) const;

private:
    std::set<std::uint64_t> _running;
};

}  // namespace Zelbar::Backend::Store
