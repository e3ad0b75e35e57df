#pragma once

#include <set>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// What a write changed in a match document, as field paths: top-level members by name, and a
// player's members as "players.<id>.<member>" ("players.<id>" when an entry is no object;
// "players" when entries are added, removed or reordered). The order of `tokens` and `players`
// counts as content: the positions hash and the first-player lookup follow it.
class MatchChanges {
public:
    static std::set<std::string> Between(const Store::Json& before, const Store::Json& after);

private:
    static void AddPlayerChanges(const Store::Json& before, const Store::Json& after,
                                 std::set<std::string>& changes);
    static void AddEntryChanges(const std::string& prefix, const Store::Json& before,
                                const Store::Json& after, std::set<std::string>& changes);
    static bool SameOrderedMap(const Store::Json& before, const Store::Json& after);
};

}  // namespace Zelbar::Backend::Game::Rules
