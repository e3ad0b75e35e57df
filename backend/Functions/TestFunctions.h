#pragma once

#include "Functions/FunctionRegistry.h"

namespace Zelbar::Backend::Functions {

// Functions the protocol tests call: "test_echo" answers with its caller and parameters,
// "test_fail" with a function error of the given code. Registered only when the settings ask.
class TestFunctions {
public:
    static void RegisterInto(FunctionRegistry& registry);
};

}  // namespace Zelbar::Backend::Functions
