#pragma once

#include <string>
#include <vector>

#include "Store/DocumentKey.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Protocol {

// Typed access to a request body; every miss throws a "bad-request" or "invalid-path"
// RequestError naming the member.
class RequestArguments {
public:
    explicit RequestArguments(const Store::Json& body) : _body(body) {}
    explicit RequestArguments(Store::Json&&) = delete;  // would outlive its body

    std::string String(const char* name) const;
    const Store::Json& Object(const char* name) const;
    const Store::Json& Value(const char* name) const;
    bool Has(const char* name) const { return _body.contains(name); }
    std::string Collection() const;
    Store::DocumentKey Key() const;
    std::vector<std::string> FieldPath(const std::string& path) const;

private:
    const Store::Json& _body;
};

}  // namespace Zelbar::Backend::Protocol
