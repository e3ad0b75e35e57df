#pragma once

#include <optional>
#include <set>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The members a client write may bring into the game's documents: those of their records. A
// member the write adds under any other name is refused whatever its value (null too), so
// that nobody can grow a shared document with members no rule looks at.
class DocumentSchema {
public:
    // A match: top-level members, each player entry's and each spectator entry's.
    static std::optional<Access::Denial> CheckMatch(const Store::Json& before,
                                                    const Store::Json& after);
    // players/<id>: the profile's members.
    static std::optional<Access::Denial> CheckProfile(const Store::Json& before,
                                                      const Store::Json& after);

private:
    static std::optional<Access::Denial> CheckLevel(const std::string& where,
                                                    const Store::Json& before,
                                                    const Store::Json& after,
                                                    const std::set<std::string>& names);
    static std::optional<Access::Denial> CheckEntries(const std::string& member,
                                                      const Store::Json& before,
                                                      const Store::Json& after,
                                                      const std::set<std::string>& names);
    static const std::set<std::string>& MatchMembers();
    static const std::set<std::string>& PlayerEntryMembers();
};

}  // namespace Zelbar::Backend::Game::Rules
