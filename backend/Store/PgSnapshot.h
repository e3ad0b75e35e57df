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

    // Whether a transaction numbered below `xid` ran. Complete only for a snapshot taken after
    // `xid` ended: a snapshot lists none at or above the newest transaction ended before it.
    bool AnyRunningBelow(std::uint64_t xid) const;
    // Whether a transaction that committed had done so when the snapshot was taken.
    bool Saw(std::uint64_t xid) const;

private:
    std::uint64_t _end = 0;  // xmax: this one and every later one had not ended
    std::set<std::uint64_t> _running;
};

}  // namespace Zelbar::Backend::Store
