#pragma once

#include <set>
#include <string>

#include "Match/Online/MoveUpdate.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

using FieldPath = Match::Online::FieldPath;
using FieldPaths = std::set<FieldPath>;

// What a write changed in a match document, as field paths: top-level members by name, and a
// player's members as {"players", id, member} ({"players", id} when an entry is no object;
// {"players"} when entries are added, removed or reordered). A member changes when its stored
// text would: added (also as null), removed, or rewritten in any way. The order of `tokens` and
// `players` counts too: the positions hash and the first-player lookup follow it.
class MatchChanges {
public:
    static FieldPaths Between(const Store::Json& before, const Store::Json& after);
    // "players.<id>.timeLeft, records": for messages only, never to compare paths with.
    static std::string Describe(const FieldPaths& paths);

private:
    static void AddPlayerChanges(const Store::Json& before, const Store::Json& after,
                                 FieldPaths& changes);
    static void AddMemberChanges(const FieldPath& prefix, const Store::Json& before,
                                 const Store::Json& after, FieldPaths& changes);
};

}  // namespace Zelbar::Backend::Game::Rules
