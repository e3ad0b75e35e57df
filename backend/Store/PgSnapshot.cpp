/*
 * Reads a snapshot's text into its end number and an ordered set of running transactions, and
 * answers both questions from these two alone. Parse checks each number through ParseXid and
 * throws StoreError at the first unreadable one. The leading number is checked but not kept.
 */
#include "Store/PgSnapshot.h"

#include <algorithm>
#include <charconv>

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {

namespace {
std::uint64_t ParseXid(const std::string& text, std::size_t begin, std::size_t end) {
    std::uint64_t xid = 0;
    const auto* first = text.data() + begin;
    const auto* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, xid);
    // from_chars stops quietly at the first non-digit: "7x1" yields 7, and only `stop` shows the
    // rest.
    if (begin == end || error != std::errc() || stop != last) {
        throw StoreError("internal", "PostgreSQL sent a snapshot that cannot be read: " + text);
    }
    return xid;
}
}  // namespace

PgSnapshot PgSnapshot::Parse(const std::string& text) {
    const auto firstColon = text.find(':');
    const auto secondColon =
        firstColon == std::string::npos ? std::string::npos : text.find(':', firstColon + 1);
    // The loop below would end at a trailing comma without noticing the empty entry after it.
    if (secondColon == std::string::npos || text.back() == ',') {
        throw StoreError("internal", "PostgreSQL sent a snapshot that cannot be read: " + text);
    }
    ParseXid(text, 0, firstColon);
    PgSnapshot snapshot;
    snapshot._end = ParseXid(text, firstColon + 1, secondColon);
    for (auto begin = secondColon + 1; begin < text.size();) {
        const auto comma = std::min(text.find(',', begin), text.size());
        snapshot._running.insert(ParseXid(text, begin, comma));
        begin = comma + 1;
    }
    return snapshot;
}

bool PgSnapshot::AnyRunningBelow(std::uint64_t xid) const {
    // The set is sorted, so its first element is the lowest running number.
    return !_running.empty() && *_running.begin() < xid;
}

bool PgSnapshot::Saw(std::uint64_t xid) const {
    return xid < _end && !_running.contains(xid);
}

}  // namespace Zelbar::Backend::Store
