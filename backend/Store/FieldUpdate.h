#pragma once

#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Store {

// One entry of a partial update: a dotted field path split into segments, and the new value.
// The value {"$delete": true} removes the field instead.
struct FieldUpdate {
    std::vector<std::string> path;
    Json value;

    static bool IsDeletion(const Json& value);
    // Writes the value at the path, creating (or replacing non-map values with) the maps on
    // the way, and keeping an existing key's place among its siblings.
    void ApplyTo(Json& document) const;
};

}  // namespace Zelbar::Backend::Store
