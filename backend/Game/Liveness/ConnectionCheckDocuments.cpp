/*
 * Builds and reads the JSON of a match's connection check. Initial gives the whole document, while
 * SignOfLife and Unstable give lists of field updates that the caller applies to the store;
 * nothing here writes by itself. The readers go through EntryOf, so a missing or malformed entry
 * is handled in one place.
 */
#include "Game/Liveness/ConnectionCheckDocuments.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/ServerTime.h"

namespace Zelbar::Backend::Game::Liveness {

Store::Json ConnectionCheckDocuments::Entry(const Store::Json& now) {
    return {{"isUnstable", false}, {"updatedAt", now}, {"lastSeenAt", now}};
}

Store::Json ConnectionCheckDocuments::Initial(const std::string& matchId, const Store::Json& match,
                                              const Store::Json& now) {
    Store::Json players = Store::Json::object();
    // The keys of the match's "players" are taken as the player ids; the values are not used.
    for (const auto& [id, entry] : match["players"].items()) {
        players[id] = Entry(now);
    }
    return {{"matchId", matchId}, {"players", players}};
}

std::vector<Store::FieldUpdate> ConnectionCheckDocuments::SignOfLife(const Store::Json& check,
                                                                     const std::string& playerId,
                                                                     const std::string& opponentId,
                                                                     const Store::Json& now) {
    // Replaces the caller's whole entry, which clears "isUnstable" and renews both times in one
    // update. The opponent's entry is added only when missing: renewing an existing one would hide
    // that player's silence.
    std::vector<Store::FieldUpdate> updates{{{"players", playerId}, Entry(now)}};
    if (EntryOf(check, opponentId) == nullptr) {
        updates.push_back({{"players", opponentId}, Entry(now)});
    }
    return updates;
}

// Leaves "lastSeenAt" alone, so the silence goes on being measured from the last sign of life and
// not from this mark.
std::vector<Store::FieldUpdate> ConnectionCheckDocuments::Unstable(const std::string& playerId,
                                                                   const Store::Json& now) {
    return {{{"players", playerId, "isUnstable"}, true}, {{"players", playerId, "updatedAt"}, now}};
}

// The pointer leads into `check` and holds only while that document lives unchanged.
const Store::Json* ConnectionCheckDocuments::EntryOf(const Store::Json& check,
                                                     const std::string& playerId) {
    const auto players = check.find("players");
    if (players == check.end() || !players->is_object()) {
        return nullptr;
    }
    const auto entry = players->find(playerId);
    return entry != players->end() && entry->is_object() ? &*entry : nullptr;
}

std::optional<QDateTime> ConnectionCheckDocuments::LastSeenOf(const Store::Json& check,
                                                              const std::string& playerId) {
    const auto* entry = EntryOf(check, playerId);
    if (entry == nullptr || !entry->contains("lastSeenAt")) {
        return std::nullopt;
    }
    return Common::ServerTime::TimeOf((*entry)["lastSeenAt"]);
}

// A player without an entry counts as stable.
bool ConnectionCheckDocuments::IsUnstable(const Store::Json& check, const std::string& playerId) {
    const auto* entry = EntryOf(check, playerId);
    return entry != nullptr && Common::DocumentMembers::IsTrue(*entry, "isUnstable");
}

}  // namespace Zelbar::Backend::Game::Liveness
