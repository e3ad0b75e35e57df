#pragma once

#include <stdexcept>
#include <string>

namespace Zelbar::Backend::Protocol {

// A request that gets an error reply; code is one of the codes in docs/protocol.md.
class RequestError : public std::runtime_error {
public:
    RequestError(std::string code, const std::string& message, std::string functionCode = {})
        : std::runtime_error(message),
          _code(std::move(code)),
          _functionCode(std::move(functionCode)) {}

    const std::string& Code() const { return _code; }
    const std::string& FunctionCode() const { return _functionCode; }

private:
    std::string _code;
    std::string _functionCode;
};

}  // namespace Zelbar::Backend::Protocol
