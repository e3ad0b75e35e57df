#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rules {

// "players"/<id>: the backend creates and keeps profiles; a player may only change the karma
// of its own profile, to a whole number of at least 0.
class PlayerDocumentRule {
public:
    static std::optional<Access::Denial> Check(const std::string& caller,
                                               const Store::DocumentKey& key,
                                               const std::optional<Store::Json>& before,
                                               const std::optional<Store::Json>& after);

private:
    static std::optional<Access::Denial> CheckOnlyKarmaChanged(const Store::Json& before,
                                                               const Store::Json& after);
    static bool IsKarma(const Store::Json& value);
};

}  // namespace Zelbar::Backend::Game::Rules
