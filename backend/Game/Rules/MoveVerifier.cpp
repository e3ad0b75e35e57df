/*
 * Checks a move by making it again: the move is read off the written tokens, applied to the match
 * as it was, and the outcome compared with what the client wrote. Check stops at the first denial,
 * and its order matters: CheckPlayed reads the written timeLeft as a number, which the time rule
 * has made sure of by then. Besides the move itself, that time is the only thing the expected
 * result takes from the client.
 */
#include "Game/Rules/MoveVerifier.h"

#include "Common/Errors.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/MatchWriteClassifier.h"
#include "Game/Rules/MoveReplay.h"
#include "Game/Rules/MoveTimeRule.h"
#include "Game/Rules/RuleViolation.h"
#include "Match/Online/MoveUpdate.h"

namespace Zelbar::Backend::Game::Rules {

bool MoveVerifier::BothReady(const Store::Json& before) {
    const auto& players = JsonEquivalence::MemberOf(before, "players");
    // Without the size test an empty players object would pass, as the loop would find nobody who
    // is not ready.
    if (!players.is_object() || players.size() != 2) {
        return false;
    }
    for (const auto& [id, player] : players.items()) {
        // Compared with the JSON value true, so a missing member, null or the text "true" counts
        // as not ready.
        if (JsonEquivalence::MemberOf(player, "canStart") != true) {
            return false;
        }
    }
    return true;
}

std::optional<Access::Denial> MoveVerifier::CheckMayMove(const std::string& mover,
                                                         const Store::Json& before) {
    if (Common::MatchDocuments::IsDecided(before)) {
        return Deny(DenialCodes::MatchDecided, "the match is decided: no more moves");
    }
    if (!BothReady(before)) {
        return Deny(DenialCodes::MatchNotStarted, "both players must be ready before a move");
    }
    // If turnPlayerId is missing or null it equals no player's id, and nobody may move.
    if (JsonEquivalence::MemberOf(before, "turnPlayerId") != mover) {
        return Deny(DenialCodes::NotYourTurn, "it is not " + mover + "'s turn");
    }
    return std::nullopt;
}

std::optional<Access::Denial> MoveVerifier::CompareWith(const std::string& mover,
                                                        const Store::Json& expected,
                                                        const Store::Json& after) {
    for (const auto& field : MatchWriteClassifier::MoveFields(mover)) {
        // Only the mover's own timeLeft is a nested field; the time rule has checked it.
        if (field.size() != 1) {
            continue;
        }
        // A field the client left out is compared too: `after` then still holds the old value, so
        // a move that does not pass the turn on fails here.
        if (!JsonEquivalence::SameMember(after, expected, field.front())) {
            return Deny(DenialCodes::IllegalMove,
                        field.front() + " is not what the move makes by the rules");
        }
    }
    return std::nullopt;
}

std::optional<Access::Denial> MoveVerifier::CheckSize(const Store::Json& expected,
                                                      const Store::Json& after) {
    const auto made = JsonEquivalence::ValueSize(expected);
    const auto written = JsonEquivalence::ValueSize(after);
    // A document smaller than expected passes. If the move makes 1000 bytes, 1256 are accepted and
    // 1257 refused. The subtraction in the message cannot wrap around, since it runs only when
    // `written` is the larger.
    if (written > made + SizeSlackBytes) {
        return Deny(DenialCodes::IllegalMove, "the write leaves the match " +
                                                  std::to_string(written - made) +
                                                  " bytes larger than the move makes it");
    }
    return std::nullopt;
}

std::optional<Access::Denial> MoveVerifier::CheckPlayed(const std::string& mover,
                                                        const Store::Json& before,
                                                        const Store::Json& after) {
    try {
        const auto found = MoveReplay::Find(before, after);
        const auto timeLeft =
            static_cast<float>(MoveTimeRule::TimeLeftOf(after, mover).get<double>());
        // The written time also goes into the expected record of this move, so a record that names
        // another time than the player's entry does not match.
        const auto update = Match::Online::MoveUpdate::For(found.match, found.move, timeLeft);
        // Starts from the whole earlier document, so members the move does not touch weigh the
        // same on both sides of the size check.
        Store::Json expected = before;
        update.ApplyTo(expected);
        if (auto denial = CompareWith(mover, expected, after)) {
            return denial;
        }
        return CheckSize(expected, after);
    } catch (const RuleViolation& violation) {
        // A rule violation brings its own denial. The handlers below turn errors from decoding or
        // applying the move into a refusal, so that an unreadable document does not end in an
        // exception for the caller.
        return violation.ToDenial();
    } catch (const Zelbar::Common::ZelbarError& error) {
        return Deny(DenialCodes::IllegalMove,
                    std::string("the move cannot be checked: ") + error.what());
    } catch (const Store::Json::exception& error) {
        return Deny(DenialCodes::IllegalMove,
                    std::string("the match cannot be read: ") + error.what());
    }
}

std::optional<Access::Denial> MoveVerifier::Check(const std::string& mover,
                                                  const Store::Json& before,
                                                  const Store::Json& after,
                                                  std::optional<double> mostLeft) {
    if (auto denial = CheckMayMove(mover, before)) {
        return denial;
    }
    if (auto denial = MoveTimeRule::Check(mover, before, after, mostLeft)) {
        return denial;
    }
    return CheckPlayed(mover, before, after);
}

}  // namespace Zelbar::Backend::Game::Rules
