/*
 * Judges a registration by building the one spectators object it may leave and comparing the
 * written one with it. WithSpectator derives that object from the stored match, and Check then
 * applies the size bound. Other members of the match are not looked at here.
 */
#include "Game/Rules/SpectatorRule.h"

#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleDenials.h"

namespace Zelbar::Backend::Game::Rules {

Store::Json SpectatorRule::WithSpectator(const Store::Json& before, const std::string& caller) {
    const auto& spectators = JsonEquivalence::MemberOf(before, "spectators");
    Store::Json result = spectators.is_object() ? spectators : Store::Json::object();
    // For a caller already listed this assigns the same entry again, so a repeated registration
    // matches.
    result[caller] = {{"playerId", caller}};
    return result;
}

std::optional<Access::Denial> SpectatorRule::Check(const std::string& caller,
                                                   const Store::Json& before,
                                                   const Store::Json& after) {
    // Exactly, also in member order and number texts: other spectators' entries are not the
    // caller's to rewrite.
    if (!JsonEquivalence::Identical(JsonEquivalence::MemberOf(after, "spectators"),
                                    WithSpectator(before, caller))) {
        return Deny(DenialCodes::PermissionDenied,
                    "a spectator may only add itself ({\"playerId\": its id}) to spectators");
    }
    // Counts the list as written: entry 500 passes, entry 501 is refused.
    if (JsonEquivalence::MemberOf(after, "spectators").size() > MaxSpectators) {
        return Deny(DenialCodes::TooManySpectators,
                    "the match has " + std::to_string(MaxSpectators) + " spectators already");
    }
    return std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Rules
