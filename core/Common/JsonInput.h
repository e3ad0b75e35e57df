#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Common/Errors.h"
#include "Common/Json.h"

namespace Zelbar::Common {

// What one JSON text read from outside may hold. Every bound is checked while reading, before
// any code walks the value recursively.
struct JsonLimits {
    int maxDepth = 64;                 // open objects and arrays at once
    std::size_t maxMembers = 100'000;  // object members and array elements, in all
};

// Why a JSON text was refused; what() is one line fit to show a person.
class JsonInputError : public DecodeError {
public:
    enum class Kind { Syntax, TooDeep, TooManyMembers, NumberOutOfRange };

    JsonInputError(Kind kind, const std::string& message) : DecodeError(message), _kind(kind) {}
    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

// Reads outside JSON in one linear pass. The whole text must be one JSON value (a NUL byte
// anywhere refuses it: nothing after it is ignored); numbers must fit a double; strings are
// kept byte for byte (U+FFFE and U+FFFF included). Throws JsonInputError.
class JsonInput {
public:
    static Json Parse(std::string_view text, const JsonLimits& limits = {});
    // The same, with a discarded value (is_discarded()) instead of the error.
    static Json ParseOrDiscarded(std::string_view text, const JsonLimits& limits = {});
};

}  // namespace Zelbar::Common
