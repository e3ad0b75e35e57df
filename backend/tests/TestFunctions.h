#pragma once

#include "Functions/FunctionRegistry.h"
#include "Functions/TriggerRegistry.h"

namespace Zelbar::Backend::Functions {

// Functions the protocol tests call: "test_echo" answers with its caller and parameters,
// "test_fail" with a function error of the given code. Registered only when the settings ask.
class TestFunctions {
public:
    static void RegisterInto(FunctionRegistry& registry);
    // A trigger on "users": a document whose "ping" differs from its "pong" gets "pong" set
    // to it, in a write of the trigger's own.
    static void RegisterTriggers(TriggerRegistry& triggers, Store::DocumentStore& store);
};

}  // namespace Zelbar::Backend::Functions
