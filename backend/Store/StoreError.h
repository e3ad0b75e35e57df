#pragma once

#include <stdexcept>
#include <string>

namespace Zelbar::Backend::Store {

// A write or read the store refused or could not do. The code is one of the protocol's error
// codes, so handlers pass it through unchanged.
class StoreError : public std::runtime_error {
public:
    StoreError(std::string code, const std::string& message)
        : std::runtime_error(message), _code(std::move(code)) {}

    const std::string& Code() const { return _code; }

private:
    std::string _code;
};

}  // namespace Zelbar::Backend::Store
