/*
 * Names the pools, builds the store path of their tickets and decides whether a ticket still
 * waits. Writer and pairing pass both go through these functions, so they agree on where a ticket
 * lies.
 */
#include "Game/Matchmaking/TicketPools.h"

#include <algorithm>

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Matchmaking {

const std::vector<std::string>& TicketPools::Types() {
    static const std::vector<std::string> types = {
        std::string(Zelbar::Common::Constants::StandardMatchType),
        std::string(Zelbar::Common::Constants::VarietyMatchType)};
    return types;
}

bool TicketPools::IsType(const std::string& type) {
    // Types() returns the same static vector on each call, so the iterators belong together.
    return std::find(Types().begin(), Types().end(), type) != Types().end();
}

std::string TicketPools::PoolId(const std::string& type, int season) {
    return type + "-" + std::to_string(season);
}

bool TicketPools::IsWaiting(const Store::Json& ticket) {
    if (!ticket.is_object()) {
        return false;
    }
    const auto matchId = ticket.find("matchId");
    // Absent, null and empty all mean unpaired; a matchId of another type, such as a number, keeps
    // the ticket out.
    const bool noMatch = matchId == ticket.end() || matchId->is_null() ||
                         (matchId->is_string() && matchId->get<std::string>().empty());
    const auto done = ticket.find("doneMatchMaking");
    // Stricter than matchId: an absent member counts as not done, but null or a text does not.
    const bool notDone = done == ticket.end() || (done->is_boolean() && !done->get<bool>());
    return noMatch && notDone && !Common::DocumentMembers::TextOf(ticket, "playerId").empty();
}

std::string TicketPools::Collection(const std::string& poolId) {
    return std::string(Common::Collections::TicketPools) + "/" + poolId + "/" +
           Common::Collections::Tickets;
}

}  // namespace Zelbar::Backend::Game::Matchmaking
