/*
 * Turns two versions of a match document into the set of field paths whose stored text differs.
 * Between compares the top-level members and goes deeper only for players, where each entry is
 * split into its own members; a change inside tokens or records is reported as the whole member.
 * Callers can then test the set against the fields a sender may touch.
 */
#include "Game/Rules/MatchChanges.h"

#include "Game/Rules/JsonEquivalence.h"

namespace Zelbar::Backend::Game::Rules {

namespace {
// Keys of either object: the first one's in order, then those only the second one has.
std::vector<std::string> KeysOfEither(const Store::Json& a, const Store::Json& b) {
    auto keys = JsonEquivalence::KeysOf(a);
    for (const auto& key : JsonEquivalence::KeysOf(b)) {
        // When `a` is no object it has no keys, so each key of `b` counts as new.
        if (!a.is_object() || !a.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

bool SameMemberText(const Store::Json& before, const Store::Json& after, const std::string& key) {
    const bool was = before.is_object() && before.contains(key);
    const bool is = after.is_object() && after.contains(key);
    return was == is && (!was || JsonEquivalence::Identical(before[key], after[key]));
}

// The path is taken by value, so the caller's prefix stays unchanged for the next key.
FieldPath Extended(FieldPath path, const std::string& name) {
    path.push_back(name);
    return path;
}
}  // namespace

void MatchChanges::AddMemberChanges(const FieldPath& prefix, const Store::Json& before,
                                    const Store::Json& after, FieldPaths& changes) {
    if (!before.is_object() || !after.is_object() ||
        JsonEquivalence::KeysOf(before) != JsonEquivalence::KeysOf(after)) {
        // Members added, removed or reordered: the entry as a whole, and each member that
        // differs, so that a refusal can name what a caller may not touch.
        if (!JsonEquivalence::Identical(before, after)) {
            changes.insert(prefix);
        }
    }
    // Without members on either side the entry's own path says it all. If just one side is an
    // object, its members are still named below.
    if (!before.is_object() && !after.is_object()) {
        return;
    }
    // Adding "n": null to player p2 yields both {"players", "p2"} and {"players", "p2", "n"}.
    for (const auto& key : KeysOfEither(before, after)) {
        if (!SameMemberText(before, after, key)) {
            changes.insert(Extended(prefix, key));
        }
    }
}

void MatchChanges::AddPlayerChanges(const Store::Json& before, const Store::Json& after,
                                    FieldPaths& changes) {
    if (!before.is_object() || !after.is_object() ||
        JsonEquivalence::KeysOf(before) != JsonEquivalence::KeysOf(after)) {
        changes.insert({"players"});
        return;
    }
    for (const auto& [id, entry] : before.items()) {
        // The key lists were found equal above, so after[id] exists.
        AddMemberChanges({"players", id}, entry, after[id], changes);
    }
}

FieldPaths MatchChanges::Between(const Store::Json& before, const Store::Json& after) {
    FieldPaths changes;
    for (const auto& key : KeysOfEither(before, after)) {
        if (SameMemberText(before, after, key)) {
            continue;
        }
        // If players is missing on one side there are no entries to pair up, and the whole member
        // is reported instead.
        if (key == "players" && before.contains(key) && after.contains(key)) {
            AddPlayerChanges(before[key], after[key], changes);
        } else {
            changes.insert({key});
        }
    }
    return changes;
}

std::string MatchChanges::Describe(const FieldPaths& paths) {
    std::string text;
    for (const auto& path : paths) {
        std::string dotted;
        for (const auto& name : path) {
            // A top-level member named "players.p1.timeLeft" reads the same here as the nested
            // path, which is why paths are compared as lists of names.
            dotted += (dotted.empty() ? "" : ".") + name;
        }
        text += (text.empty() ? "" : ", ") + dotted;
    }
    return text;
}

}  // namespace Zelbar::Backend::Game::Rules
