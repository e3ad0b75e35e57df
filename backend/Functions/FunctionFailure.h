#pragma once

#include <stdexcept>
#include <string>

namespace Zelbar::Backend::Functions {

// Thrown by a callable function to fail with its own code (e.g. "invalid-argument") and a
// message for people; the registry turns it into the function error reply.
class FunctionFailure : public std::runtime_error {
public:
    FunctionFailure(std::string code, const std::string& message)
        : std::runtime_error(message), _code(std::move(code)) {}

    const std::string& Code() const { return _code; }

private:
    std::string _code;
};

}  // namespace Zelbar::Backend::Functions
