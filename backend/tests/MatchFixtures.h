#pragma once

#include <functional>
#include <optional>
#include <string>

#include "BackendProcess.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// Match documents and other server-side documents for game tests, written and read with the
// admin command beside the running server.
class MatchFixtures {
public:
    // A match being played, as the backend creates it: two joined, ready players (first moves
    // first), turn count 1, started and created at `startedAt` (ISO 8601).
    static Store::Json OnlineMatch(const std::string& first, const std::string& second,
                                   const std::string& startedAt,
                                   const std::string& type = "standard");
    // A store timestamp value for an ISO 8601 text.
    static Store::Json Timestamp(const std::string& iso);

    static bool Put(const BackendProcess& server, const std::string& collection,
                    const std::string& id, const Store::Json& data);
    // Null when the document does not exist.
    static Store::Json Stored(const BackendProcess& server, const std::string& collection,
                              const std::string& id);
    // Reads until the document exists and the condition holds (or the patience runs out).
    static std::optional<Store::Json> AwaitStored(
        const BackendProcess& server, const std::string& collection, const std::string& id,
        const std::function<bool(const Store::Json&)>& holds, int patienceMs = 20000);
};

}  // namespace Zelbar::Backend::Tests
