/*
 * Handles a player's request for a matchmaking ticket. The parameters are checked first, then the
 * player's seat is read, then the tickets in the season's other pools are deleted, and last the
 * new ticket is written. The ticket's document id is the caller's user id, so a pool holds at most
 * one ticket per player. The members written here are the ones TicketPools::IsWaiting and
 * PairingJob read later.
 */
#include "Game/Matchmaking/TicketController.h"

#include <algorithm>

#include "Game/Common/FunctionParameters.h"
#include "Game/Common/Seasons.h"
#include "Game/Common/ServerTime.h"
#include "Game/Creation/SeatChoices.h"
#include "Game/Creation/SeatReader.h"
#include "Game/Matchmaking/TicketPools.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Matchmaking {

namespace {
using Common::FunctionParameters;

// Plain ASCII ranges keep the check independent of the locale. "1.4.0-beta+7" passes, "1.4 beta"
// fails on the space. The test for empty is needed because all_of accepts an empty text.
bool IsVersionText(const std::string& version) {
    return !version.empty() && version.size() <= TicketController::MaxVersionLength &&
           std::all_of(version.begin(), version.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '.' || c == '-' || c == '_' || c == '+';
           });
}

struct TicketRequest {
    std::string type;
    std::string version;
    Creation::SeatChoices choices;
};

// Counts on Fail not returning: the code after each check uses the value as valid.
TicketRequest ReadRequest(const Store::Json& parameters, int currentSeason) {
    const FunctionParameters in(parameters);
    TicketRequest request{in.String("type"), in.String("version"), {}};
    if (!TicketPools::IsType(request.type)) {
        FunctionParameters::Fail("the parameter \"type\" must be \"standard\" or \"variety\"");
    }
    if (!IsVersionText(request.version)) {
        FunctionParameters::Fail(
            "the parameter \"version\" must be a version text of 1 to 32 characters");
    }
    request.choices = Creation::SeatChoices::Read(parameters, currentSeason);
    return request;
}
}  // namespace

Functions::FunctionResult TicketController::CreateTicket(const Functions::Caller& caller,
                                                         const Store::Json& parameters) {
    const auto request = ReadRequest(parameters, Common::Seasons::Current(_store));
    // PairingJob filters by the same setting, so a ticket of an unreleased version would only lie
    // in the pool unpaired.
    if (!_settings.IsReleased(request.version)) {
        FunctionParameters::Fail("the parameter \"version\" must be a released version of the app");
    }
    const auto poolId = TicketPools::PoolId(request.type, request.choices.season);
    // Read before anything is deleted: if this throws, the player's earlier ticket is still in
    // place.
    const auto seat =
        Creation::SeatReader::Read(_store, caller.userId, request.choices.season, request.type,
                                   request.choices.tokenMoveType, request.choices.isShinyName);
    for (const auto& type : TicketPools::Types()) {
        // The pool of the requested type is skipped because the Set below overwrites the ticket
        // there. A "variety" request for season 4 deletes from "standard-4" and overwrites in
        // "variety-4".
        if (type != request.type) {
            _store.Delete(
                {TicketPools::Collection(TicketPools::PoolId(type, request.choices.season)),
                 caller.userId},
                Store::Unguarded());
        }
    }
    // The empty matchId and the false doneMatchMaking make the ticket count as waiting. A fresh
    // createdAt starts the wait again, both for the rating allowance and for the expiry.
    const Store::Json ticket = {{"playerId", caller.userId},
                                {"name", seat.name},
                                {"season", request.choices.season},
                                {"type", request.type},
                                {"matchId", ""},
                                {"rating", seat.rating},
                                {"gradeId", seat.gradeId},
                                {"currentStreak", seat.currentStreak},
                                {"createdAt", Common::ServerTime::Now()},
                                {"doneMatchMaking", false},
                                {"version", request.version},
                                {"poolId", poolId},
                                {"tokenMoveType", request.choices.tokenMoveType},
                                {"isShinyName", request.choices.isShinyName}};
    // A whole-document write: a ticket made again never keeps the match id of the last one.
    _store.Set({TicketPools::Collection(poolId), caller.userId}, ticket, Store::Unguarded());
    // Together with the player's own id, the pool id is enough to locate the ticket.
    return Store::Json{{"MatchTicketPoolId", poolId}}.dump();
}

}  // namespace Zelbar::Backend::Game::Matchmaking
