/*
 * Lets a player give up a match through two remote functions that share one path and differ only
 * in the ending they record. A call loads the match and checks the caller, answers a repeat of an
 * ending already stored, and otherwise checks that the match is open and the named winner is the
 * opponent. It then stores the winner together with the mark of the ending before the closer runs,
 * because the closer works from the outcome in the document.
 */
#include "Game/Results/MatchEndFunctions.h"

#include "Functions/FunctionFailure.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/FunctionParameters.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Store/DocumentPath.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

namespace {
using Functions::FunctionFailure;

Store::Json LoadPlayedMatch(Store::DocumentStore& store, const std::string& matchId,
                            const std::string& callerId) {
    if (!Store::DocumentPath::IsValidId(matchId)) {
        throw FunctionFailure("invalid-argument", "the parameter \"matchId\" is not a match id");
    }
    const auto match = Common::MatchDocuments::Load(store, matchId);
    if (!match) {
        throw FunctionFailure("not-found", "no match " + matchId);
    }
    // Comes before the other checks on the match's content, so a stranger gets this refusal
    // whatever state the match is in.
    if (!Common::MatchDocuments::IsPlayer(*match, callerId)) {
        throw FunctionFailure("permission-denied", "only a player of the match may end it");
    }
    return *match;
}

void CheckOpen(const Store::Json& match) {
    // Closed is tested first: a match that is both closed and decided is answered with
    // "match-closed".
    if (Common::MatchDocuments::IsClosed(match)) {
        throw FunctionFailure("match-closed", "the match is closed");
    }
    if (Common::MatchDocuments::IsDecided(match)) {
        throw FunctionFailure("match-decided", "the match has already been decided");
    }
}

void CheckWinner(const Store::Json& match, const std::string& callerId, const std::string& winner) {
    if (winner == callerId) {
        throw FunctionFailure("permission-denied", "the winner must be the other player");
    }
    if (!Common::MatchDocuments::IsPlayer(match, winner)) {
        throw FunctionFailure("invalid-argument", "the winner is not a player of the match");
    }
}
}  // namespace

void MatchEndFunctions::RegisterInto(Functions::FunctionRegistry& functions) {
    functions.Register("v1_matchTimeUp", [this](const auto& caller, const auto& parameters) {
        return Concede(caller, parameters, Ending::TimeUp);
    });
    functions.Register("v1_matchRetire", [this](const auto& caller, const auto& parameters) {
        return Concede(caller, parameters, Ending::Retirement);
    });
}

// Recognises a repeated call by the traces Concede leaves: the same winner, and either isRetired
// or a clock at zero. A missing winner reads as null, which equals no text, so a match without one
// never passes.
bool MatchEndFunctions::AlreadyEndedSo(const Store::Json& match, const std::string& callerId,
                                       const std::string& winner, Ending ending) {
    using Common::DocumentMembers;
    if (winner == callerId || match.value("winner", Store::Json()) != winner ||
        DocumentMembers::IsTrue(match, "isRepetition")) {
        return false;
    }
    if (ending == Ending::Retirement) {
        return DocumentMembers::IsTrue(match, "isRetired");
    }
    // The -1.0 stands in for a missing clock, so only a stored time of exactly 0 counts as a
    // time-up.
    return !DocumentMembers::IsTrue(match, "isRetired") &&
           !DocumentMembers::IsTrue(match, "isDisconnected") &&
           Common::MatchDocuments::TimeLeftOf(match, callerId, -1.0) == 0.0;
}

Functions::FunctionResult MatchEndFunctions::Answer(Ending ending) {
    const char* message = ending == Ending::TimeUp ? "time is up" : "retired";
    return Store::Json{{"message", message}}.dump();
}

Functions::FunctionResult MatchEndFunctions::Concede(const Functions::Caller& caller,
                                                     const Store::Json& parameters, Ending ending) {
    const Common::FunctionParameters read(parameters);
    const auto matchId = read.String("matchId");
    const auto winner = read.String("winner");
    const auto match = LoadPlayedMatch(_store, matchId, caller.userId);
    // Must precede CheckOpen, which would refuse the repeat with "match-closed" or
    // "match-decided".
    if (AlreadyEndedSo(match, caller.userId, winner, ending)) {
        _closer.Close(matchId);  // a no-op unless the first call stopped short of it
        return Answer(ending);
    }
    CheckOpen(match);
    CheckWinner(match, caller.userId, winner);
    std::vector<Store::FieldUpdate> updates{{{"winner"}, winner}};
    if (ending == Ending::TimeUp) {
        // This zero is what AlreadyEndedSo looks for when the call is repeated.
        updates.push_back({{"players", caller.userId, "timeLeft"}, 0.0});
    } else {
        updates.push_back({{"isRetired"}, true});
    }
    _store.Update({Common::Collections::Matches, matchId}, updates, Store::Unguarded());
    _closer.Close(matchId);
    return Answer(ending);
}

}  // namespace Zelbar::Backend::Game::Results
