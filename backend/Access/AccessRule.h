#pragma once

#include <string>

namespace Zelbar::Backend::Access {

enum class Operation : unsigned { Read = 1, List = 2, Create = 4, Update = 8, Delete = 16 };

constexpr unsigned operator|(Operation a, Operation b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, Operation b) {
    return a | static_cast<unsigned>(b);
}

enum class Condition {
    SignedIn,       // any signed-in caller
    IdIsCaller,     // the document id is the caller's id
    FieldIsCaller,  // the document's field `field` holds the caller's id (before and after)
    KeyIsCaller,    // the document's map `field` has a member named by the caller's id
};

// One allowance: the operations in `operations` on documents of collections matching
// `collection` ("*" matches one segment) when `condition` holds. Whatever no rule allows is
// denied.
struct AccessRule {
    std::string collection;
    unsigned operations;
    Condition condition;
    std::string field;
};

}  // namespace Zelbar::Backend::Access
