/*
 * Turns time points into ISO-8601 text with a UTC offset, and stored JSON timestamps into time
 * points. Now and the one-argument Format look up the machine's offset and pass it to the
 * two-argument Format, which builds the text without consulting the zone. ToLocalText joins both
 * halves: what FromStoredValue can read is formatted, anything else is returned as it came.
 */
#include "Common/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace Zelbar::Common {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The offset is the one in force at the given instant, so summer time follows the date being
// formatted. Seconds of an offset are cut to whole minutes.
std::chrono::minutes LocalOffset(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

std::string LocalDateTime::Now() {
    return Format(std::chrono::system_clock::now());
}

std::string LocalDateTime::Format(TimePoint time) {
    return Format(time, LocalOffset(std::chrono::system_clock::to_time_t(
                            std::chrono::floor<std::chrono::seconds>(time))));
}

std::string LocalDateTime::Format(TimePoint time, std::chrono::minutes utcOffset) {
    const auto shifted = time + utcOffset;
    // Rounding down keeps the remainder non-negative before 1970 too: -0.25 s becomes second -1
    // plus 7,500,000 ticks, written as ".75".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(shifted);
    const auto ticks = std::chrono::duration_cast<Ticks>(shifted - seconds).count();
    const std::time_t asTimeT = std::chrono::system_clock::to_time_t(seconds);
    std::tm fields{};
    gmtime_r(&asTimeT, &fields);

    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d",
                          fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                          fields.tm_min, fields.tm_sec);
    std::string text(buffer, static_cast<std::size_t>(n));
    if (ticks != 0) {
        char fraction[24];
        // Padding to seven digits keeps the leading zeros: 10 ms is 100,000 ticks, "0100000",
        // trimmed to "01". At least one digit survives because ticks is not zero.
        std::snprintf(fraction, sizeof fraction, "%07lld", static_cast<long long>(ticks));
        std::string digits(fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    const long total = static_cast<long>(utcOffset.count());
    // Hours and minutes are taken from the magnitude, so -30 minutes gives "-00:30" with its sign
    // kept.
    const long magnitude = total < 0 ? -total : total;
    std::snprintf(buffer, sizeof buffer, "%c%02ld:%02ld", total < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text + buffer;
}

std::optional<LocalDateTime::TimePoint> LocalDateTime::FromStoredValue(const Json& value) {
    if (value.is_number()) {
        const auto millis = std::chrono::milliseconds(value.get<std::int64_t>());
        return TimePoint(std::chrono::duration_cast<TimePoint::duration>(millis));
    }
    if (value.is_object() && value.contains("seconds") && value["seconds"].is_number()) {
        auto time = TimePoint(std::chrono::seconds(value["seconds"].get<std::int64_t>()));
        // The nanoseconds are optional; when missing or not a number they add nothing.
        if (value.contains("nanoseconds") && value["nanoseconds"].is_number()) {
            time += std::chrono::duration_cast<TimePoint::duration>(
                std::chrono::nanoseconds(value["nanoseconds"].get<std::int64_t>()));
        }
        return time;
    }
    return std::nullopt;
}

Json LocalDateTime::ToLocalText(const Json& value) {
    if (auto time = FromStoredValue(value)) {
        return Format(*time);
    }
    return value;
}

}  // namespace Zelbar::Common
