/*
 * Compares a document before and after a client's write and refuses members the write adds under
 * unknown names. For matches and player entries the known names come from the codec's output for a
 * default record; spectators and profiles use fixed lists. A match is checked at the top level
 * first, then entry by entry, and the first denial ends the check.
 */
#include "Game/Rules/DocumentSchema.h"

#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleDenials.h"
#include "Match/Json/MatchJsonCodec.h"

namespace Zelbar::Backend::Game::Rules {

namespace {
std::set<std::string> KeySet(const Store::Json& object) {
    const auto keys = JsonEquivalence::KeysOf(object);
    return {keys.begin(), keys.end()};
}
}  // namespace

const std::set<std::string>& DocumentSchema::MatchMembers() {
    // The codec writes every member of the record, so its output names them all.
    static const auto names = KeySet(Match::Json::MatchJsonCodec::ToDocument(Match::MatchEntity{}));
    return names;
}

// Relies on PlayerToJson writing members even when they are unset; one left out of a default
// entry's output would be refused when a client adds it.
const std::set<std::string>& DocumentSchema::PlayerEntryMembers() {
    static const auto names =
        KeySet(Match::Json::MatchJsonCodec::PlayerToJson(Match::MatchPlayerEntity{}));
    return names;
}

// Looks at names only, so values, removed members and documents that are not objects pass here. An
// unknown member that was there before may stay and even change: only adding it is refused.
std::optional<Access::Denial> DocumentSchema::CheckLevel(const std::string& where,
                                                         const Store::Json& before,
                                                         const Store::Json& after,
                                                         const std::set<std::string>& names) {
    if (!after.is_object()) {
        return std::nullopt;
    }
    for (const auto& [key, value] : after.items()) {
        // Without an earlier object, as for a new document, every member counts as added.
        const bool added = !before.is_object() || !before.contains(key);
        if (added && !names.contains(key)) {
            return Deny(DenialCodes::UnknownField,
                        "\"" + key + "\" is no member of " + where + "; nothing may add it");
        }
    }
    return std::nullopt;
}

// Judges the members inside each entry, not the ids the entries are stored under.
std::optional<Access::Denial> DocumentSchema::CheckEntries(const std::string& member,
                                                           const Store::Json& before,
                                                           const Store::Json& after,
                                                           const std::set<std::string>& names) {
    const auto& entries = JsonEquivalence::MemberOf(after, member);
    if (!entries.is_object()) {
        return std::nullopt;
    }
    const auto& was = JsonEquivalence::MemberOf(before, member);
    for (const auto& [id, entry] : entries.items()) {
        if (auto denial = CheckLevel("an entry of " + member, JsonEquivalence::MemberOf(was, id),
                                     entry, names)) {
            return denial;
        }
    }
    return std::nullopt;
}

std::optional<Access::Denial> DocumentSchema::CheckMatch(const Store::Json& before,
                                                         const Store::Json& after) {
    if (auto denial = CheckLevel("a match", before, after, MatchMembers())) {
        return denial;
    }
    // The level check above does not descend into members, so the entries need passes of their
    // own.
    if (auto denial = CheckEntries("players", before, after, PlayerEntryMembers())) {
        return denial;
    }
    static const std::set<std::string> spectator = {"playerId"};
    return CheckEntries("spectators", before, after, spectator);
}

std::optional<Access::Denial> DocumentSchema::CheckProfile(const Store::Json& before,
                                                           const Store::Json& after) {
    // Kept by hand, unlike the match names: a new profile member must be added here before clients
    // can bring it in.
    static const std::set<std::string> names = {"id", "name", "karma", "createdAt", "updatedAt"};
    return CheckLevel("a profile", before, after, names);
}

}  // namespace Zelbar::Backend::Game::Rules
