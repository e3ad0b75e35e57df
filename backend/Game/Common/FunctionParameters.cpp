/*
 * Reads parameters by name and type, with Value as the common gate: it fails on a missing one
 * before the typed reader checks its kind. The object keeps a reference to the JSON, which must
 * outlive it.
 */
#include "Game/Common/FunctionParameters.h"

#include <cmath>
#include <limits>

#include "Functions/FunctionFailure.h"

namespace Zelbar::Backend::Game::Common {

void FunctionParameters::Fail(const std::string& message) {
    throw Functions::FunctionFailure("invalid-argument", message);
}

// An explicit null counts as missing, and parameters that are not an object have no members at
// all.
bool FunctionParameters::Has(const char* name) const {
    return _parameters.is_object() && _parameters.contains(name) && !_parameters[name].is_null();
}

// Has must come first, since indexing a const JSON object with an absent key is not allowed.
const Store::Json& FunctionParameters::Value(const char* name) const {
    if (!Has(name)) {
        Fail(std::string("the parameter \"") + name + "\" is missing");
    }
    return _parameters[name];
}

std::string FunctionParameters::String(const char* name) const {
    const auto& value = Value(name);
    if (!value.is_string()) {
        Fail(std::string("the parameter \"") + name + "\" must be a text");
    }
    return value.get<std::string>();
}

// 7 and 7.0 both give 7; 7.5 and 2147483648 fail the call.
int FunctionParameters::Int(const char* name) const {
    const auto& value = Value(name);
    const bool integral =
        value.is_number_integer() ||
        (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
    if (!integral || value.get<double>() < std::numeric_limits<int>::min() ||
        value.get<double>() > std::numeric_limits<int>::max()) {
        Fail(std::string("the parameter \"") + name + "\" must be a whole number");
    }
    return static_cast<int>(value.get<double>());
}

bool FunctionParameters::Bool(const char* name) const {
    const auto& value = Value(name);
    if (!value.is_boolean()) {
        Fail(std::string("the parameter \"") + name + "\" must be true or false");
    }
    return value.get<bool>();
}

// Only absence or null gives nullopt; a present value of another type still fails through Bool.
std::optional<bool> FunctionParameters::OptionalBool(const char* name) const {
    if (!Has(name)) {
        return std::nullopt;
    }
    return Bool(name);
}

}  // namespace Zelbar::Backend::Game::Common
