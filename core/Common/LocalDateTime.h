#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Common/Json.h"

namespace Zelbar::Common {

// Timestamps are opaque JSON values in a match record (null when absent). Matches made on the
// device carry local date-times in ISO-8601 with up to seven fraction digits and the UTC offset,
// e.g. "2026-12-22T21:04:12.1234567+01:00".
class LocalDateTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::string Now();
    static std::string Format(TimePoint time);
    // Formats with a fixed offset from UTC; used where the zone must not depend on the machine.
    static std::string Format(TimePoint time, std::chrono::minutes utcOffset);

    // Reads a stored timestamp value: an ISO text is kept as is; a number counts milliseconds
    // since the Unix epoch; an object {"seconds", "nanoseconds"} is a store timestamp.
    static std::optional<TimePoint> FromStoredValue(const Json& value);
    // The stored value in the local ISO form; null stays null, texts are kept as they are.
    static Json ToLocalText(const Json& value);
};

}  // namespace Zelbar::Common
