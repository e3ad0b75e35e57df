#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Store/Json.h"

namespace Zelbar::Backend::Store {

// The names outside input may give document members. Empty names, names with a dot (they would
// pass for nested fields wherever field paths are read) and names starting with the reserved
// "$" are refused; the tagged values ({"$timestamp": ...}, {"$serverTimestamp": true}) are
// values, not members, and pass.
class MemberNames {
public:
    // Why `name` may not be written; nullptr when it may.
    static const char* ProblemWith(std::string_view name);
    // The first refused name at any depth of `value`, described with where it stands; nullopt
    // when there is none. `where` names `value` itself ("" for a document).
    static std::optional<std::string> FirstRefused(const Json& value, const std::string& where);
    // "a > b": where a member stands, for messages (dots would be ambiguous).
    static std::string Under(const std::string& where, const std::string& name);
    static std::string Describe(const std::string& name, const std::string& where,
                                const char* problem);
};

}  // namespace Zelbar::Backend::Store
