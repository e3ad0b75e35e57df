/*
 * Decides whether a client may store its report of a match's end. Checks that need only the write
 * itself come first: the caller, deletion, the report's shape and any earlier report. Then the
 * match is loaded by the document id, and its own state settles whether the caller played in it,
 * whether it is decided and who won.
 */
#include "Game/Rules/EndedMatchRule.h"

#include "Game/Common/MatchDocuments.h"
#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleDenials.h"

namespace Zelbar::Backend::Game::Rules {

std::optional<Access::Denial> EndedMatchRule::CheckShape(const std::string& matchId,
                                                         const Store::Json& report) {
    for (const auto& [key, value] : report.items()) {
        if (key != "id" && key != "winner") {
            return Deny(DenialCodes::InvalidValue,
                        "an ended match holds only id and winner, not " + key);
        }
    }
    // Null is a legal winner, meaning a draw, so a missing member has to be caught by presence and
    // not by value.
    if (!report.contains("winner")) {
        return Deny(DenialCodes::InvalidValue, "an ended match holds both id and winner");
    }
    if (JsonEquivalence::MemberOf(report, "id") != matchId) {
        return Deny(DenialCodes::InvalidValue, "id must be the document id " + matchId);
    }
    const auto& winner = JsonEquivalence::MemberOf(report, "winner");
    if (!winner.is_null() && !winner.is_string()) {
        return Deny(DenialCodes::InvalidValue, "winner is a player id or null");
    }
    return std::nullopt;
}

// Repetition is looked at first, so a draw gives null whatever the winner member holds. A missing
// isRepetition does not equal true and falls through to the winner.
Store::Json EndedMatchRule::WinnerOf(const Store::Json& match) {
    if (JsonEquivalence::MemberOf(match, "isRepetition") == true) {
        return nullptr;
    }
    return JsonEquivalence::MemberOf(match, "winner");
}

std::optional<Access::Denial> EndedMatchRule::CheckAgainstMatch(const std::string& caller,
                                                                const Store::Json& match,
                                                                const Store::Json& report) {
    if (!Common::MatchDocuments::IsPlayer(match, caller)) {
        return Deny(DenialCodes::PermissionDenied, "only a player of the match may report its end");
    }
    // Has to precede the winner comparison: in an undecided match the winner may still be null,
    // and a report of a draw would then match it.
    if (!Common::MatchDocuments::IsDecided(match)) {
        return Deny(DenialCodes::MatchUndecided, "the match has no winner and is no draw yet");
    }
    if (JsonEquivalence::MemberOf(report, "winner") != WinnerOf(match)) {
        return Deny(DenialCodes::WrongWinner,
                    "winner must be the match's winner (null for a draw)");
    }
    return std::nullopt;
}

std::optional<Access::Denial> EndedMatchRule::Check(const std::string& caller,
                                                    const Store::DocumentKey& key,
                                                    const std::optional<Store::Json>& before,
                                                    const std::optional<Store::Json>& after) const {
    if (caller.empty()) {
        return Deny(DenialCodes::PermissionDenied, "sign in first");
    }
    // No document after the write means a deletion.
    if (!after) {
        return Deny(DenialCodes::PermissionDenied, "an ended match cannot be deleted");
    }
    if (auto denial = CheckShape(key.id, *after)) {
        return denial;
    }
    // A first report has no before and skips this. An identical retry passes, but still goes
    // through the match checks below.
    if (before && !JsonEquivalence::Identical(*before, *after)) {
        return Deny(DenialCodes::PermissionDenied,
                    "an ended match can only be written again as it is");
    }
    // CheckShape has tied the report's id to key.id, so this is the match the report speaks of.
    const auto match = Common::MatchDocuments::Load(_store, key.id);
    if (!match) {
        return Deny(DenialCodes::NotFound, "there is no match " + key.id);
    }
    return CheckAgainstMatch(caller, *match, *after);
}

}  // namespace Zelbar::Backend::Game::Rules
