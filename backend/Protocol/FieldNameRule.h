#pragma once

#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Protocol {

// The member names a client may write into a document. A name that is empty, holds a dot or
// starts with the reserved "$" is refused ("invalid-field-name"): a dot would make the member
// look like a nested field to every check that reads field paths, and "$" marks the store's
// tagged values ({"$timestamp": ...}, {"$serverTimestamp": true}, {"$delete": true}), which
// are values, not members, and stay allowed where they belong.
class FieldNameRule {
public:
    // Every member name of a document body, at any depth.
    static void CheckDocument(const Store::Json& data);
    // The segments of an update's field path, then the names inside its value.
    static void CheckUpdate(const std::vector<std::string>& path, const Store::Json& value);

private:
    static void CheckValue(const Store::Json& value, const std::string& where);
    static void CheckName(const std::string& name, const std::string& where);
};

}  // namespace Zelbar::Backend::Protocol
