#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Store {

// The store's special values and the order it sorts values in. A timestamp travels as
// {"$timestamp": "<ISO 8601>"} and is kept in UTC with milliseconds, so that timestamps sort
// by their text; {"$serverTimestamp": true} becomes the commit time.
class DocumentValues {
public:
    // Rewrites timestamps into their stored form; an error text for a malformed one.
    static std::optional<std::string> Normalise(Json& value, const QDateTime& now);
    static Json Timestamp(const QDateTime& time);
    static bool IsTimestamp(const Json& value);
    // A tagged value as written ({"$timestamp": ...} or {"$serverTimestamp": ...}), well
    // formed or not.
    static bool IsTaggedValue(const Json& value);
    static int Depth(const Json& value);
    // Total order: null, booleans, numbers, timestamps, strings, arrays, maps.
    static int Compare(const Json& a, const Json& b);
    static const Json* Lookup(const Json& document, const std::vector<std::string>& path);

private:
    static int Rank(const Json& value);
};

}  // namespace Zelbar::Backend::Store
