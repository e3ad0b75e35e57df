#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "Store/Json.h"

namespace Zelbar::Backend::Functions {

struct Caller {
    std::string userId;
    // The address the request came from (IPv4 as a.b.c.d); empty for the server's own calls.
    std::string address;
};

// What a callable function reports instead of a result; reaches the client as a function error.
struct FunctionError {
    std::string code;
    std::string message;
};

// A function's result data is one JSON text, which the client parses into its response record.
using FunctionResult = std::variant<std::string, FunctionError>;
using FunctionHandler = std::function<FunctionResult(const Caller&, const Store::Json& parameters)>;

// Callable functions by name.
class FunctionRegistry {
public:
    void Register(const std::string& name, FunctionHandler handler);
    bool Contains(const std::string& name) const { return _handlers.contains(name); }
    // Runs the named function; an exception escaping the handler becomes an "internal" error.
    FunctionResult Call(const std::string& name, const Caller& caller,
                        const Store::Json& parameters) const;

private:
    std::map<std::string, FunctionHandler> _handlers;
};

}  // namespace Zelbar::Backend::Functions
