/*
 * Fills the policy of a game context in two steps: first a table of grants for reading, listing
 * and deleting, then validators that decide on writes to matches, profiles and end reports. The
 * table holds no grant for creating or updating a document, so the code here opens those writes
 * through validators alone. The clock and the store are borrowed by the validators and have to
 * live as long as the policy may call them.
 */
#include "Game/Rules/GameAccessRules.h"

#include <memory>

#include "Game/Common/GameCollections.h"
#include "Game/Rules/EndedMatchRule.h"
#include "Game/Rules/MatchWriteRule.h"
#include "Game/Rules/PlayerDocumentRule.h"

namespace Zelbar::Backend::Game::Rules {

namespace Collections = Common::Collections;
using Access::Condition;
using Access::Operation;

namespace {
// A lone enumerator needs the cast to become a mask, while the | of two enumerators can initialise
// the unsigned directly.
constexpr unsigned ReadOnly = static_cast<unsigned>(Operation::Read);
constexpr unsigned ReadAndList = Operation::Read | Operation::List;
}  // namespace

const std::vector<Access::AccessRule>& GameAccessRules::ReadRules() {
    // Each * takes the place of one document id, as p1 does in matchTicketPools/p1/matchTickets.
    // The paths are static and come before the table because its first use builds it from them.
    static const std::string tickets =
        std::string(Collections::TicketPools) + "/*/" + Collections::Tickets;
    static const std::string records =
        std::string(Collections::RecordSeasons) + "/*/recordTypes/*/records";
    static const std::string rankings =
        std::string(Collections::RankingSeasons) + "/*/rankingTypes/*/rankings";
    static const std::vector<Access::AccessRule> rules = {
        // Live matches are open to watchers by id; rooms are found by their room id only (the
        // rooms area answers those queries), so open rooms cannot be listed.
        {Collections::Matches, ReadOnly, Condition::SignedIn, ""},
        {Collections::EndedMatches, ReadOnly, Condition::SignedIn, ""},
        // The players' last-seen times are theirs.
        {Collections::ConnectionChecks, ReadOnly, Condition::KeyIsCaller, "players"},
        {records, ReadOnly, Condition::SignedIn, ""},
        {rankings, ReadAndList, Condition::SignedIn, ""},
        {rankings + "/*/rankingPlayers", ReadAndList, Condition::SignedIn, ""},
        // A ticket's id is its owner's id; the owner deletes it when matchmaking ends.
        {tickets, Operation::Read | Operation::Delete, Condition::IdIsCaller, ""},
        {Collections::Players, ReadOnly, Condition::IdIsCaller, ""},
    };
    return rules;
}

void GameAccessRules::AddWriteValidators(GameContext& context, const Turns::TurnClock& clock) {
    // The lambda adapts the four validator arguments to a check that also needs the clock, which
    // it captures by reference and does not keep alive.
    context.policy.AddValidator(Collections::Matches,
                                [&clock](const std::string& caller, const Store::DocumentKey& key,
                                         const std::optional<Store::Json>& before,
                                         const std::optional<Store::Json>& after) {
                                    return MatchWriteRule::Check(caller, key, before, after, clock);
                                });
    context.policy.AddValidator(Collections::Players, &PlayerDocumentRule::Check);
    // This check is a member function that needs the store, so the rule has to be an object. The
    // lambda's copy of the shared pointer keeps it alive after this function returns.
    auto endedMatches = std::make_shared<EndedMatchRule>(context.store);
    context.policy.AddValidator(
        Collections::EndedMatches,
        [endedMatches](const std::string& caller, const Store::DocumentKey& key,
                       const std::optional<Store::Json>& before,
                       const std::optional<Store::Json>& after) {
            return endedMatches->Check(caller, key, before, after);
        });
}

void GameAccessRules::RegisterInto(GameContext& context, const Turns::TurnClock& clock) {
    for (const auto& rule : ReadRules()) {
        context.policy.Add(rule);
    }
    AddWriteValidators(context, clock);
}

}  // namespace Zelbar::Backend::Game::Rules
