#include "Game/Common/MatchDocuments.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Common {

namespace {
// A member stored as null counts the same as one that is absent.
bool IsSet(const Store::Json& match, const char* key) {
    const auto found = match.find(key);
    return found != match.end() && !found->is_null();
}
}  // namespace

std::optional<Store::Json> MatchDocuments::Load(Store::DocumentStore& store,
                                                const std::string& id) {
    // An empty id is answered without asking the store.
    if (id.empty()) {
        return std::nullopt;
    }
    return store.Get({Collections::Matches, id});
}

// Any one of the three marks closes a match.
bool MatchDocuments::IsClosed(const Store::Json& match) {
    return DocumentMembers::IsTrue(match, "isEnded") || IsSet(match, "endedAt") ||
           DocumentMembers::IsTrue(match, "isInvalid");
}

// Separate from IsClosed: a match with a winner but no end mark is decided yet not closed.
bool MatchDocuments::IsDecided(const Store::Json& match) {
    return IsSet(match, "winner") || DocumentMembers::IsTrue(match, "isRepetition");
}

bool MatchDocuments::IsPlayer(const Store::Json& match, const std::string& playerId) {
    const auto players = match.find("players");
    return !playerId.empty() && players != match.end() && players->is_object() &&
           players->contains(playerId);
}

double MatchDocuments::TimeLeftOf(const Store::Json& match, const std::string& playerId,
                                  double fallback) {
    if (!IsPlayer(match, playerId)) {
        return fallback;
    }
    const auto& entry = match["players"][playerId];
    const auto found = entry.is_object() ? entry.find("timeLeft") : entry.end();
    return entry.is_object() && found != entry.end() && found->is_number() ? found->get<double>()
                                                                           : fallback;
}

// Returns the first id that differs from playerId: with players "a" and "b", asking for "a" gives
// "b". The result is empty when there is no other player, and playerId itself need not be in the
// match.
std::string MatchDocuments::OpponentOf(const Store::Json& match, const std::string& playerId) {
    const auto players = match.find("players");
    if (players == match.end() || !players->is_object()) {
        return {};
    }
    for (const auto& [id, entry] : players->items()) {
        if (id != playerId) {
            return id;
        }
    }
    return {};
}

}  // namespace Zelbar::Backend::Game::Common
