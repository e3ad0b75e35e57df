/*
 * Looks up a handler by name, runs it, and turns whatever std::exception escapes it into a
 * FunctionError, so callers handle one result type.
 */
#include "Functions/FunctionRegistry.h"

#include <QDebug>

#include "Functions/FunctionFailure.h"

namespace Zelbar::Backend::Functions {

// Registering a name again replaces its handler.
void FunctionRegistry::Register(const std::string& name, FunctionHandler handler) {
    _handlers[name] = std::move(handler);
}

FunctionResult FunctionRegistry::Call(const std::string& name, const Caller& caller,
                                      const Store::Json& parameters) const {
    const auto found = _handlers.find(name);
    if (found == _handlers.end()) {
        return FunctionError{"not-found", "no function " + name};
    }
    // FunctionFailure is itself a std::exception, so it must be caught first or its code would be
    // lost as "internal".
    try {
        return found->second(caller, parameters);
    } catch (const FunctionFailure& failure) {
        return FunctionError{failure.Code(), failure.what()};
    } catch (const std::exception& e) {
        // The exception's text goes to the log only; the caller gets a fixed message.
        qWarning().noquote() << "function" << QString::fromStdString(name) << "failed:" << e.what();
        return FunctionError{"internal", "the function failed"};
    }
}

}  // namespace Zelbar::Backend::Functions
