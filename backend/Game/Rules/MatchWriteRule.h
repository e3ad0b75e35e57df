#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Game/Turns/TurnClock.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rules {

// Client writes to "matches": no creation or deletion (the backend owns both), nothing once the
// match is closed (but a retry that changes nothing, and a late join of a match declared
// invalid), and otherwise exactly one kind of write, each checked by its own rule. Moves are
// held to the server's turn clock.
class MatchWriteRule {
public:
    static std::optional<Access::Denial> Check(const std::string& caller,
                                               const Store::DocumentKey& key,
                                               const std::optional<Store::Json>& before,
                                               const std::optional<Store::Json>& after,
                                               const Turns::TurnClock& clock);

private:
    static std::optional<Access::Denial> CheckUpdate(const std::string& caller,
                                                     const Store::DocumentKey& key,
                                                     const Store::Json& before,
                                                     const Store::Json& after,
                                                     const Turns::TurnClock& clock);
    static std::optional<Access::Denial> CheckClosed(const std::string& caller,
                                                     const Store::Json& before,
                                                     const Store::Json& after);
    static bool IsPlayerOrSpectator(const std::string& caller, const Store::Json& match);
};

}  // namespace Zelbar::Backend::Game::Rules
