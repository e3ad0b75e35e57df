#pragma once

#include <optional>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// Typed reads of a callable function's parameters; a missing or mistyped one fails the call
// with the function error "invalid-argument" naming it.
class FunctionParameters {
public:
    explicit FunctionParameters(const Store::Json& parameters) : _parameters(parameters) {}

    std::string String(const char* name) const;
    int Int(const char* name) const;
    bool Bool(const char* name) const;
    // Null or missing gives nullopt.
    std::optional<bool> OptionalBool(const char* name) const;
    bool Has(const char* name) const;

    [[noreturn]] static void Fail(const std::string& message);

private:
    const Store::Json& Value(const char* name) const;

    const Store::Json& _parameters;
};

}  // namespace Zelbar::Backend::Game::Common
