/*
 * Supplies predictable server-side behaviour for the tests: callable functions that echo, fail or
 * throw, and a trigger that answers a document change with a write.
 */
#include "TestFunctions.h"

namespace Zelbar::Backend::Functions {

void TestFunctions::RegisterInto(FunctionRegistry& registry) {
    registry.Register("test_echo", [](const Caller& caller, const Store::Json& parameters) {
        return FunctionResult(
            Store::Json{{"caller", caller.userId}, {"params", parameters}}.dump());
    });
    registry.Register("test_fail", [](const Caller&, const Store::Json& parameters) {
        // Absent members fall back to defaults, so an empty object yields the code "failed" with
        // no message.
        return FunctionResult(
            FunctionError{parameters.value("code", "failed"), parameters.value("message", "")});
    });
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    registry.Register("test_throw", [](const Caller&, const Store::Json&) -> FunctionResult {
        throw std::runtime_error("thrown on purpose");
    });
}

void TestFunctions::RegisterTriggers(TriggerRegistry& triggers, Store::DocumentStore& store) {
    triggers.Register("users", [&store](const Store::DocumentChange& change) {
        // Skips changes without data or without a ping. The comparison also ends the chain: once
        // pong equals ping, the trigger's own write causes no further one.
        if (!change.data || !change.data->contains("ping") ||
            change.data->value("pong", Store::Json()) == (*change.data)["ping"]) {
            return;
        }
        store.Update(change.key, {{{"pong"}, (*change.data)["ping"]}}, Store::Unguarded());
    });
}

}  // namespace Zelbar::Backend::Functions
