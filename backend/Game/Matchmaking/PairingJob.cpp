/*
 * Runs one matchmaking pass over the pools of the current season, with a single clock reading for
 * the whole pass. A pool's tickets are read once, filtered, cleared of expired ones and sorted
 * oldest first, then handed to PairingPlanner. The planner answers with index pairs into that
 * order, so the tickets and the planner's input must stay parallel until the matches are created
 * and both tickets of a pair are marked.
 */
#include "Game/Matchmaking/PairingJob.h"

#include <algorithm>

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/Seasons.h"
#include "Game/Common/ServerTime.h"
#include "Game/Matchmaking/PairingPlanner.h"
#include "Game/Matchmaking/TicketPools.h"
#include "Store/DocumentStore.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Game::Matchmaking {

namespace {
using Common::DocumentMembers;

// The result refers into the ticket, or to a shared null value when the member is absent, so it
// must not outlive the ticket.
const Store::Json& CreatedOf(const Store::StoredDocument& ticket) {
    static const Store::Json none;
    const auto found = ticket.data.find("createdAt");
    return found != ticket.data.end() ? *found : none;
}

WaitingTicket WaitingOf(const Store::StoredDocument& ticket, const QDateTime& now) {
    const auto created = Common::ServerTime::TimeOf(CreatedOf(ticket));
    // A ticket without a readable time counts as just arrived. Fractions are kept: 2500 ms are 2.5
    // s, which a base of 100 and 20 per second turn into an allowed distance of 150.
    const double waited = created ? static_cast<double>(created->msecsTo(now)) / 1000.0 : 0.0;
    return {ticket.id, DocumentMembers::IntOf(ticket.data, "rating"),
            DocumentMembers::TextOf(ticket.data, "version"), waited};
}
}  // namespace

void PairingJob::Run() {
    const int season = Common::Seasons::Current(_store);
    const auto now = QDateTime::currentDateTimeUtc();
    for (const auto& type : TicketPools::Types()) {
        RunPool(type, season, now);
    }
}

void PairingJob::Expire(const std::string& collection, std::vector<Store::StoredDocument>& tickets,
                        const QDateTime& now) {
    const auto cutoff = now.addSecs(-_settings.ticketExpirySeconds);
    std::erase_if(tickets, [&](const Store::StoredDocument& ticket) {
        const auto created = Common::ServerTime::TimeOf(CreatedOf(ticket));
        // Without a readable time a ticket never expires here, and one created exactly at the
        // cutoff stays.
        if (!created || *created >= cutoff) {
            return false;
        }
        const auto seen = ticket.data;
        try {
            // Only as read: a ticket made again or paired meanwhile stays.
            _store.Delete({collection, ticket.id}, [seen](const std::optional<Store::Json>& before,
                                                          const std::optional<Store::Json>&) {
                if (!before || *before != seen) {
                    throw Store::StoreError("aborted", "the ticket changed");
                }
            });
        } catch (const Store::StoreError& error) {
            // An abort only means that the stored ticket is newer than the one read; other store
            // errors end the pass.
            if (error.Code() != "aborted") {
                throw;
            }
        }
        // Also after an abort: the copy in hand is out of date, so this pass must not pair it. A
        // later pass reads the ticket afresh.
        return true;
    });
}

int PairingJob::RunPool(const std::string& type, int season, const QDateTime& now) {
    const auto collection = TicketPools::Collection(TicketPools::PoolId(type, season));
    auto tickets = _store.Query({collection, {}, std::nullopt});
    // Filtering comes before Expire, so tickets that are already paired or of an unreleased
    // version are not deleted there.
    std::erase_if(tickets, [this](const auto& ticket) {
        return !TicketPools::IsWaiting(ticket.data) ||
               !_settings.IsReleased(DocumentMembers::TextOf(ticket.data, "version"));
    });
    Expire(collection, tickets, now);
    // Stored timestamps are UTC texts of fixed form, so they sort by time.
    std::stable_sort(tickets.begin(), tickets.end(), [](const auto& a, const auto& b) {
        return DocumentMembers::TextOf(CreatedOf(a), "$timestamp") <
               DocumentMembers::TextOf(CreatedOf(b), "$timestamp");
    });
    std::vector<WaitingTicket> waiting;
    waiting.reserve(tickets.size());
    for (const auto& ticket : tickets) {
        // Index i here is index i in tickets; the pairs below depend on it.
        waiting.push_back(WaitingOf(ticket, now));
    }
    const PairingPlanner planner({_settings.baseRatingDistance, _settings.ratingDistancePerSecond,
                                  _settings.unlimitedAfterSeconds},
                                 _settings.sameVersionOnly);
    const auto pairs = planner.Plan(waiting);
    for (const auto& [a, b] : pairs) {
        // The match comes first: its id goes into both tickets, and with it they no longer pass
        // IsWaiting in the next pass.
        const auto matchId = _maker.Create(type, season, tickets[a].data, tickets[b].data);
        for (const auto* ticket : {&tickets[a], &tickets[b]}) {
            _store.Update({collection, ticket->id},
                          {{{"matchId"}, matchId}, {{"doneMatchMaking"}, true}},
                          Store::Unguarded());
        }
    }
    return static_cast<int>(pairs.size());
}

}  // namespace Zelbar::Backend::Game::Matchmaking
