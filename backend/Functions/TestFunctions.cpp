/*
 * Registers three small handlers that exercise the registry's outcomes: a result, a returned error
 * and an escaping exception.
 */
#include "Functions/TestFunctions.h"

namespace Zelbar::Backend::Functions {

void TestFunctions::RegisterInto(FunctionRegistry& registry) {
    registry.Register("test_echo", [](const Caller& caller, const Store::Json& parameters) {
        return FunctionResult(
            Store::Json{{"caller", caller.userId}, {"params", parameters}}.dump());
    });
    registry.Register("test_fail", [](const Caller&, const Store::Json& parameters) {
        return FunctionResult(
            FunctionError{parameters.value("code", "failed"), parameters.value("message", "")});
    });
    // This is not a FunctionFailure, so FunctionRegistry::Call answers "internal" and the text
    // reaches only the log.
    registry.Register("test_throw", [](const Caller&, const Store::Json&) -> FunctionResult {
        throw std::runtime_error("thrown on purpose");
    });
}

}  // namespace Zelbar::Backend::Functions
