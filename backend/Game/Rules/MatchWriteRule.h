#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rules {

// Client writes to "matches": no creation or deletion (the backend owns both), nothing once the
// match is closed, and otherwise exactly one kind of write, each checked by its own rule.
class MatchWriteRule {
public:
    static std::optional<Access::Denial> Check(const std::string& caller,
                                               const Store::DocumentKey& key,
                                               const std::optional<Store::Json>& before,
                                               const std::optional<Store::Json>& after);

private:
    static std::optional<Access::Denial> CheckUpdate(const std::string& caller,
                                                     const Store::Json& before,
                                                     const Store::Json& after);
    static bool IsPlayerOrSpectator(const std::string& caller, const Store::Json& match);
};

}  // namespace Zelbar::Backend::Game::Rules
