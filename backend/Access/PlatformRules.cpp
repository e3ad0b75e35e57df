/*
 * Supplies a fixed table that pairs collections with the operations and the condition under which
 * they are allowed. The table is built on the first call and the same one is returned by reference
 * afterwards.
 */
#include "Access/PlatformRules.h"

namespace Zelbar::Backend::Access {

namespace {
// Leaves out List: 1 + 4 + 8 + 16 is 29. A collection that may also be queried has to add it, as
// devices does, giving 31.
constexpr unsigned ReadWrite =
    Operation::Read | Operation::Create | Operation::Update | Operation::Delete;
}

const std::vector<AccessRule>& PlatformRules() {
    static const std::vector<AccessRule> rules = {
        {"users", ReadWrite, Condition::IdIsCaller, ""},
        {"remoteConfig", Operation::Read | Operation::List, Condition::SignedIn, ""},
        {"analyticsEvents", static_cast<unsigned>(Operation::Create), Condition::SignedIn, ""},
        {"crashReports", static_cast<unsigned>(Operation::Create), Condition::SignedIn, ""},
        {"devices", ReadWrite | Operation::List, Condition::FieldIsCaller, "playerId"},
        {"news/*/items", Operation::Read | Operation::List, Condition::SignedIn, ""},
        {"sponsors", static_cast<unsigned>(Operation::Read), Condition::SignedIn, ""},
        // The client sends the current season with its tickets and rooms.
        {"seasons", static_cast<unsigned>(Operation::Read), Condition::SignedIn, ""},
    };
    return rules;
}

}  // namespace Zelbar::Backend::Access
