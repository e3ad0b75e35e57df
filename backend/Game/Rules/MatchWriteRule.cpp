/*
 * Decides whether a client's write to a match document goes through: an empty optional lets it
 * pass, a denial carries the code and message for the answer. Check settles what needs no look at
 * the content (no caller, creation, deletion), then hands a closed match to CheckClosed and an
 * open one, after the schema check, to CheckUpdate. There the differences between the two
 * documents are classified as one kind of write, and that kind's rule has the last word. Nothing
 * is stored here.
 */
#include "Game/Rules/MatchWriteRule.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Rules/DocumentSchema.h"
#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/MatchChanges.h"
#include "Game/Rules/MatchStateRule.h"
#include "Game/Rules/MatchWriteClassifier.h"
#include "Game/Rules/MoveVerifier.h"
#include "Game/Rules/RuleDenials.h"
#include "Game/Rules/SpectatorRule.h"

namespace Zelbar::Backend::Game::Rules {

// Both callers pass the document as it was before the write, so nobody gains this right by adding
// itself in the same write.
bool MatchWriteRule::IsPlayerOrSpectator(const std::string& caller, const Store::Json& match) {
    const auto& spectators = JsonEquivalence::MemberOf(match, "spectators");
    return Common::MatchDocuments::IsPlayer(match, caller) ||
           (spectators.is_object() && spectators.contains(caller));
}

std::optional<Access::Denial> MatchWriteRule::CheckUpdate(const std::string& caller,
                                                          const Store::DocumentKey& key,
                                                          const Store::Json& before,
                                                          const Store::Json& after,
                                                          const Turns::TurnClock& clock) {
    const auto changes = MatchChanges::Between(before, after);
    // A write has exactly one kind. Joining and getting ready in one update is neither Join nor
    // Ready, so it ends in the denial below the switch.
    switch (MatchWriteClassifier::Classify(caller, before, changes)) {
        case MatchWriteKind::NoChange:
            // No other rule runs for an unchanged write, so membership has to be tested here.
            if (!IsPlayerOrSpectator(caller, before)) {
                return Deny(DenialCodes::PermissionDenied,
                            "only the match's players and spectators may write to it");
            }
            // Passed as a retry, it is stored as sent: it must be the document as it is.
            if (!JsonEquivalence::Identical(before, after)) {
                return Deny(DenialCodes::PermissionDenied,
                            "a write that changes nothing must leave the match exactly as it is");
            }
            return std::nullopt;
        case MatchWriteKind::Join:
            return MatchStateRule::CheckFlagSet(caller, "isJoined", after);
        case MatchWriteKind::Ready:
            return MatchStateRule::CheckFlagSet(caller, "canStart", after);
        case MatchWriteKind::Invalidation:
            return MatchStateRule::CheckInvalidation(before, after);
        case MatchWriteKind::Spectator:
            return SpectatorRule::Check(caller, before, after);
        case MatchWriteKind::Move:
            return MoveVerifier::Check(caller, before, after, clock.MostLeft(key.id, before));
        case MatchWriteKind::Other:
            break;
    }
    // Only Other gets here; the other kinds return from the switch.
    return Deny(DenialCodes::PermissionDenied,
                MatchWriteClassifier::WhyNotAllowed(caller, before, changes));
}

// A client that lost the answer to its invalidation sends it again, and one whose opponent
// declared the match invalid first still joins it: both change nothing that matters, and
// refusing them made the client give up where it should ask for a new ticket.
std::optional<Access::Denial> MatchWriteRule::CheckClosed(const std::string& caller,
                                                          const Store::Json& before,
                                                          const Store::Json& after) {
    // An identical write from someone outside the match falls through and gets the same denial as
    // a change.
    if (JsonEquivalence::Identical(before, after) && IsPlayerOrSpectator(caller, before)) {
        return std::nullopt;
    }
    const auto changes = MatchChanges::Between(before, after);
    // A match that ended by play has no isInvalid, so it takes no late join.
    const bool lateJoin =
        Common::DocumentMembers::IsTrue(before, "isInvalid") &&
        MatchWriteClassifier::Classify(caller, before, changes) == MatchWriteKind::Join;
    // CheckFlagSet returns a denial when it objects, hence the negation. A bad value for isJoined
    // is therefore answered with match-closed here, not with the flag rule's own code.
    if (lateJoin && !MatchStateRule::CheckFlagSet(caller, "isJoined", after)) {
        return std::nullopt;
    }
    return Deny(DenialCodes::MatchClosed, "the match is closed: nothing may change it");
}

std::optional<Access::Denial> MatchWriteRule::Check(const std::string& caller,
                                                    const Store::DocumentKey& key,
                                                    const std::optional<Store::Json>& before,
                                                    const std::optional<Store::Json>& after,
                                                    const Turns::TurnClock& clock) {
    if (caller.empty()) {
        return Deny(DenialCodes::PermissionDenied, "sign in first");
    }
    // This also covers deleting a match that does not exist. Past the next two tests both
    // optionals hold a document and may be dereferenced.
    if (!before) {
        return Deny(DenialCodes::PermissionDenied, "matches are created by the backend only");
    }
    if (!after) {
        return Deny(DenialCodes::PermissionDenied, "matches are deleted by the backend only");
    }
    // Comes before the schema check, so even a malformed write to a closed match is answered with
    // match-closed.
    if (Common::MatchDocuments::IsClosed(*before)) {
        return CheckClosed(caller, *before, *after);
    }
    if (auto denial = DocumentSchema::CheckMatch(*before, *after)) {
        return denial;
    }
    return CheckUpdate(caller, key, *before, *after, clock);
}

}  // namespace Zelbar::Backend::Game::Rules
