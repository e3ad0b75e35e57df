/*
 * Checks the time a mover writes for itself against what the match document held before and, where
 * known, what the server's clock allows. The written value may lie between 0 and the smaller of
 * the two, or up to the top-up if that is more.
 */
#include "Game/Rules/MoveTimeRule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleDenials.h"

namespace Zelbar::Backend::Game::Rules {

namespace {
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}
}  // namespace

const Store::Json& MoveTimeRule::TimeLeftOf(const Store::Json& match, const std::string& mover) {
    const auto& players = JsonEquivalence::MemberOf(match, "players");
    return JsonEquivalence::MemberOf(JsonEquivalence::MemberOf(players, mover), "timeLeft");
}

std::optional<Access::Denial> MoveTimeRule::Check(const std::string& mover,
                                                  const Store::Json& before,
                                                  const Store::Json& after,
                                                  std::optional<double> mostLeft) {
    const auto& written = TimeLeftOf(after, mover);
    if (!written.is_number() || !std::isfinite(written.get<double>())) {
        return Deny(DenialCodes::TimeNotAllowed, "players." + mover + ".timeLeft is not a number");
    }
    const auto& previous = TimeLeftOf(before, mover);
    // A missing or non-numeric earlier value counts as 0, which leaves the mover the top-up.
    const double had = previous.is_number() ? previous.get<double>() : 0.0;
    // Has to come before the limit is worked out, because the top-up in it would still grant 5
    // seconds to a mover whose time is over.
    if (mostLeft && *mostLeft < -Epsilon) {
        return Deny(DenialCodes::TimeNotAllowed,
                    "players." + mover + " has no time left by the server's clock");
    }
    // With 3.2 before and no server bound the limit is max(3.2, 5) + 0.001 = 5.001, so 5.0 passes
    // and 5.5 does not. With 60 before and 57 by the server it is 57.001.
    const double limit = std::max(std::min(had, mostLeft.value_or(had)), TopUpSeconds) + Epsilon;
    const double left = written.get<double>();
    if (left < -Epsilon || left > limit) {
        return Deny(DenialCodes::TimeNotAllowed, "players." + mover +
                                                     ".timeLeft must lie between 0 and " +
                                                     Seconds(limit - Epsilon) + " seconds");
    }
    return std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Rules
