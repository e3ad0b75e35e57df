/*
 * Checks the values of writes that set a player's flag or declare a match invalid. Each check
 * returns a denial, or nothing when the write may pass. Neither looks at which fields changed, so
 * the kind of write has to be settled beforehand.
 */
#include "Game/Rules/MatchStateRule.h"

#include "Game/Common/MatchDocuments.h"
#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleDenials.h"

namespace Zelbar::Backend::Game::Rules {

std::optional<Access::Denial> MatchStateRule::CheckFlagSet(const std::string& caller,
                                                           const std::string& member,
                                                           const Store::Json& after) {
    const auto& player =
        JsonEquivalence::MemberOf(JsonEquivalence::MemberOf(after, "players"), caller);
    // Missing players, a missing entry or a missing flag all read as null and are denied; so is
    // the number 1, which does not equal true.
    if (JsonEquivalence::MemberOf(player, member) != true) {
        return Deny(DenialCodes::InvalidValue,
                    "players." + caller + "." + member + " can only become true");
    }
    return std::nullopt;
}

std::optional<Access::Denial> MatchStateRule::CheckInvalidation(const Store::Json& before,
                                                                const Store::Json& after) {
    if (JsonEquivalence::MemberOf(after, "isInvalid") != true ||
        JsonEquivalence::MemberOf(after, "isEnded") != true) {
        return Deny(DenialCodes::InvalidValue, "isInvalid and isEnded can only become true");
    }
    // Judged on the document before the write, so the sender's own changes have no influence.
    if (Common::MatchDocuments::IsDecided(before)) {
        return Deny(DenialCodes::MatchDecided, "a decided match cannot be declared invalid");
    }
    const auto& records = JsonEquivalence::MemberOf(before, "records");
    // Missing, null and empty records all mean that no move was made.
    if (!records.is_null() && !(records.is_array() && records.empty())) {
        return Deny(DenialCodes::MatchStarted,
                    "a match can only be declared invalid before its first move");
    }
    return std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Rules
