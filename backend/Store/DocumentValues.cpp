/*
 * Rewrites, classifies, compares and looks up JSON values for the document store. Normalising
 * walks a value in place and brings each timestamp to one fixed-width UTC text, which the
 * comparison relies on when it orders timestamps as plain strings. Comparison first ranks both
 * values by kind and looks at their contents when the ranks agree.
 */
#include "Store/DocumentValues.h"

#include <algorithm>

namespace Zelbar::Backend::Store {

namespace {
constexpr const char* TimestampKey = "$timestamp";
constexpr const char* ServerTimestampKey = "$serverTimestamp";

// The tag must be the sole member: {"$timestamp": "x", "a": 1} is an ordinary map.
bool IsTagged(const Json& value, const char* key) {
    return value.is_object() && value.size() == 1 && value.contains(key);
}
}  // namespace

// Works depth first and stops at the first error, so children already visited stay rewritten when
// an error is returned. A server timestamp becomes `now`, the same for all of them in one call.
std::optional<std::string> DocumentValues::Normalise(Json& value, const QDateTime& now) {
    if (IsTagged(value, ServerTimestampKey)) {
        value = Timestamp(now);
        return std::nullopt;
    }
    if (IsTagged(value, TimestampKey)) {
        // A reference into `value`, so it has to be read in full before `value` is replaced below.
        const Json& text = value[TimestampKey];
        if (!text.is_string()) {
            return "a timestamp must be an ISO 8601 string";
        }
        const auto time = QDateTime::fromString(QString::fromStdString(text.get<std::string>()),
                                                Qt::ISODateWithMs);
        if (!time.isValid()) {
            return "malformed timestamp";
        }
        value = Timestamp(time);
        return std::nullopt;
    }
    if (value.is_structured()) {
        for (auto& child : value) {
            if (auto error = Normalise(child, now)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

Json DocumentValues::Timestamp(const QDateTime& time) {
    // Converting to UTC and writing three fraction digits gives texts of equal layout.
    const auto text = time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    return Json{{TimestampKey, text.toStdString()}};
}

bool DocumentValues::IsTaggedValue(const Json& value) {
    return IsTagged(value, TimestampKey) || IsTagged(value, ServerTimestampKey);
}

bool DocumentValues::IsTimestamp(const Json& value) {
    return IsTagged(value, TimestampKey) && value[TimestampKey].is_string();
}

// A scalar counts 0 and an empty array or map 1, so {"a":[1]} has depth 2. A tagged timestamp is a
// map and counts 1.
int DocumentValues::Depth(const Json& value) {
    if (!value.is_structured()) {
        return 0;
    }
    int deepest = 0;
    for (const auto& child : value) {
        deepest = std::max(deepest, Depth(child));
    }
    return deepest + 1;
}

int DocumentValues::Rank(const Json& value) {
    if (value.is_null()) {
        return 0;
    }
    if (value.is_boolean()) {
        return 1;
    }
    if (value.is_number()) {
        return 2;
    }
    // Must come before the last line, which would take a timestamp for a map. A tag holding
    // something other than a string does rank as a map.
    if (IsTimestamp(value)) {
        return 3;
    }
    if (value.is_string()) {
        return 4;
    }
    return value.is_array() ? 5 : 6;
}

// The result's sign carries the meaning, not its size. Numbers compare as doubles, so 1 equals
// 1.0.
int DocumentValues::Compare(const Json& a, const Json& b) {
    const int rankA = Rank(a);
    const int rankB = Rank(b);
    if (rankA != rankB) {
        return rankA < rankB ? -1 : 1;
    }
    switch (rankA) {
        case 0:
            return 0;
        case 1:
            return static_cast<int>(a.get<bool>()) - static_cast<int>(b.get<bool>());
        case 2: {
            const double x = a.get<double>();
            const double y = b.get<double>();
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        case 3:
            return a[TimestampKey].get<std::string>().compare(b[TimestampKey].get<std::string>());
        case 4:
            return a.get<std::string>().compare(b.get<std::string>());
        default:
            // Arrays and maps compare by their serialised text: [1,10] comes before [1,2], because
            // "1" precedes "2" at the first difference.
            return a.dump().compare(b.dump());
    }
}

// The pointer refers into `document` and lasts as long as that is unchanged. A stored null gives a
// non-null pointer, an absent member gives nullptr, and an empty path gives the document itself.
// Arrays are not entered.
const Json* DocumentValues::Lookup(const Json& document, const std::vector<std::string>& path) {
    const Json* current = &document;
    for (const auto& segment : path) {
        if (!current->is_object()) {
            return nullptr;
        }
        const auto found = current->find(segment);
        if (found == current->end()) {
            return nullptr;
        }
        current = &*found;
    }
    return current;
}

}  // namespace Zelbar::Backend::Store
