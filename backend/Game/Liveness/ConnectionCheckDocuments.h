#pragma once

#include <QDateTime>
#include <string>
#include <vector>

#include "Store/FieldUpdate.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Liveness {

// The liveness document "connectionChecks/<match id>":
// {"matchId", "players": {<id>: {"isUnstable", "updatedAt", "lastSeenAt"}, <other>: {...}}}.
// `updatedAt` is when the backend last changed the entry, `lastSeenAt` the player's last sign
// of life. Both players always have an entry.
class ConnectionCheckDocuments {
public:
    // Both players of the match, seen now: one who has not called yet gets the same grace.
    static Store::Json Initial(const std::string& matchId, const Store::Json& match,
                               const Store::Json& now);
    static Store::Json Entry(const Store::Json& now);
    // The caller is alive (and so stable again); adds a missing entry of the opponent.
    static std::vector<Store::FieldUpdate> SignOfLife(const Store::Json& check,
                                                      const std::string& playerId,
                                                      const std::string& opponentId,
                                                      const Store::Json& now);
    static std::vector<Store::FieldUpdate> Unstable(const std::string& playerId,
                                                    const Store::Json& now);

    // Null when the document has no entry for the player.
    static const Store::Json* EntryOf(const Store::Json& check, const std::string& playerId);
    // The last sign of life; nullopt for a missing or malformed entry.
    static std::optional<QDateTime> LastSeenOf(const Store::Json& check,
                                               const std::string& playerId);
    static bool IsUnstable(const Store::Json& check, const std::string& playerId);
};

}  // namespace Zelbar::Backend::Game::Liveness
