#pragma once

#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Protocol {

// The member names a client may write into a document (Store::MemberNames): anything else is
// refused with "invalid-field-name" before any access rule looks at the write.
class FieldNameRule {
public:
    // Every member name of a document body, at any depth.
    static void CheckDocument(const Store::Json& data);
    // The segments of an update's field path, then the names inside its value.
    static void CheckUpdate(const std::vector<std::string>& path, const Store::Json& value);

private:
    [[noreturn]] static void Refuse(const std::string& message);
};

}  // namespace Zelbar::Backend::Protocol
