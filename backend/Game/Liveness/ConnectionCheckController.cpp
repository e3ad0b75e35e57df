/*
 * Handles one liveness call: checks the request against the match, answers at once when the match
 * is over, and otherwise records the caller's sign of life. The match comes from the skeleton
 * cache and the liveness document from the mirror, so the usual call needs only one write. When
 * the mirror's copy is absent, lacks the opponent or proves outdated, the code falls back to
 * reading the store and then creates or updates the document.
 */
#include "Game/Liveness/ConnectionCheckController.h"

#include "Functions/FunctionFailure.h"
#include "Game/Common/FunctionParameters.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/ServerTime.h"
#include "Game/Liveness/ConnectionCheckDocuments.h"
#include "Store/DocumentPath.h"
#include "Store/DocumentStore.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Game::Liveness {

namespace {
using Common::MatchDocuments;

Store::Json Ended(bool ended) {
    return {{"IsAlreadyEnded", ended}};
}

Store::Json LoadMatch(MatchSkeletonCache& matches, const std::string& matchId) {
    // Checked before the lookup, so a malformed id such as "a/b" is answered "invalid-argument"
    // and not "not-found".
    if (!Store::DocumentPath::IsValidId(matchId)) {
        throw Functions::FunctionFailure("invalid-argument", "matchId is not a match id");
    }
    auto match = matches.Get(matchId);
    if (!match) {
        throw Functions::FunctionFailure("not-found", "there is no match " + matchId);
    }
    return *match;
}
}  // namespace

Store::Json ConnectionCheckController::Record(const std::string& callerId,
                                              const Store::Json& parameters) {
    const Common::FunctionParameters read(parameters);
    const auto matchId = read.String("matchId");
    const auto opponentId = read.String("opponentId");
    const auto match = LoadMatch(_matches, matchId);
    if (!MatchDocuments::IsPlayer(match, callerId)) {
        throw Functions::FunctionFailure("permission-denied",
                                         "the caller does not play this match");
    }
    // The opponent is compared with the one in the match document, so the caller's own id or a
    // stranger's is refused and never becomes an entry.
    if (opponentId.empty() || opponentId != MatchDocuments::OpponentOf(match, callerId)) {
        throw Functions::FunctionFailure("invalid-argument",
                                         "opponentId is not the caller's opponent in this match");
    }
    // A match counts as over as soon as it is decided, even before it is closed. Returning here
    // keeps late calls from recreating a liveness document for it.
    if (MatchDocuments::IsDecided(match) || MatchDocuments::IsClosed(match)) {
        return Ended(true);
    }
    RecordSignOfLife(matchId, match, callerId, opponentId);
    return Ended(false);
}

void ConnectionCheckController::RecordSignOfLife(const std::string& matchId,
                                                 const Store::Json& match,
                                                 const std::string& callerId,
                                                 const std::string& opponentId) {
    const Store::DocumentKey key{Common::Collections::ConnectionChecks, matchId};
    const auto now = Common::ServerTime::Now();
    if (RecordOnKnownDocument(key, callerId, opponentId, now)) {
        return;
    }
    const auto check = _store.Get(key);
    // With no document at all, one is created with entries for both players; an existing one gets
    // only field updates, which leave an opponent's existing entry alone.
    if (!check) {
        _store.Set(key, ConnectionCheckDocuments::Initial(matchId, match, now), Store::Unguarded());
        return;
    }
    _store.Update(key, ConnectionCheckDocuments::SignOfLife(*check, callerId, opponentId, now),
                  Store::Unguarded());
}

bool ConnectionCheckController::RecordOnKnownDocument(const Store::DocumentKey& key,
                                                      const std::string& callerId,
                                                      const std::string& opponentId,
                                                      const Store::Json& now) {
    const auto* kept = _checks.Find(key.id);
    // Without the opponent's entry in the kept copy, the caller falls back to the store's current
    // document, so the missing entry is judged on fresh data.
    if (kept == nullptr || ConnectionCheckDocuments::EntryOf(*kept, opponentId) == nullptr) {
        return false;
    }
    try {
        _store.Update(key, ConnectionCheckDocuments::SignOfLife(*kept, callerId, opponentId, now),
                      Store::Unguarded());
        return true;
    } catch (const Store::StoreError& error) {
        // Only a vanished document leads to the slow path; other store errors reach the caller of
        // the function.
        if (error.Code() != "not-found") {
            throw;
        }
        return false;  // the tick deleted it, and this instance has not heard yet
    }
}

}  // namespace Zelbar::Backend::Game::Liveness
