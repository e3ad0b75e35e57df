#include "Game/Rules/MatchChanges.h"

#include "Game/Rules/JsonEquivalence.h"

namespace Zelbar::Backend::Game::Rules {

namespace {
// Keys of either object: the first one's in order, then those only the second one has.
std::vector<std::string> KeysOfEither(const Store::Json& a, const Store::Json& b) {
    auto keys = JsonEquivalence::KeysOf(a);
    for (const auto& key : JsonEquivalence::KeysOf(b)) {
        if (!a.is_object() || !a.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}
}  // namespace

bool MatchChanges::SameOrderedMap(const Store::Json& before, const Store::Json& after) {
    return JsonEquivalence::Equivalent(before, after) &&
           JsonEquivalence::KeysOf(before) == JsonEquivalence::KeysOf(after);
}

void MatchChanges::AddEntryChanges(const std::string& prefix, const Store::Json& before,
                                   const Store::Json& after, std::set<std::string>& changes) {
    if (!before.is_object() || !after.is_object()) {
        if (!JsonEquivalence::Equivalent(before, after)) {
            changes.insert(prefix);
        }
        return;
    }
    for (const auto& key : KeysOfEither(before, after)) {
        if (!JsonEquivalence::Equivalent(JsonEquivalence::MemberOf(before, key),
                                         JsonEquivalence::MemberOf(after, key))) {
            changes.insert(prefix + "." + key);
        }
    }
}

void MatchChanges::AddPlayerChanges(const Store::Json& before, const Store::Json& after,
                                    std::set<std::string>& changes) {
    if (!before.is_object() || !after.is_object() ||
        JsonEquivalence::KeysOf(before) != JsonEquivalence::KeysOf(after)) {
        changes.insert("players");
        return;
    }
    for (const auto& [id, entry] : before.items()) {
        AddEntryChanges("players." + id, entry, after[id], changes);
    }
}

std::set<std::string> MatchChanges::Between(const Store::Json& before, const Store::Json& after) {
    std::set<std::string> changes;
    for (const auto& key : KeysOfEither(before, after)) {
        const auto& was = JsonEquivalence::MemberOf(before, key);
        const auto& is = JsonEquivalence::MemberOf(after, key);
        if (key == "players") {
            if (!SameOrderedMap(was, is)) {
                AddPlayerChanges(was, is, changes);
            }
        } else if (key == "tokens" ? !SameOrderedMap(was, is)
                                   : !JsonEquivalence::Equivalent(was, is)) {
            changes.insert(key);
        }
    }
    return changes;
}

}  // namespace Zelbar::Backend::Game::Rules
