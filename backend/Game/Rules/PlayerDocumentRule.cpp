/*
 * Decides whether a player's write to a profile document is allowed: an empty optional lets it
 * pass, a denial refuses it. Check settles who writes and that the profile exists before and
 * after, then hands both contents to CheckOnlyKarmaChanged. The first check that fails picks the
 * code the client sees, so reordering them changes answers.
 */
#include "Game/Rules/PlayerDocumentRule.h"

#include <cmath>
#include <limits>

#include "Game/Rules/DocumentSchema.h"
#include "Game/Rules/JsonEquivalence.h"
#include "Game/Rules/RuleDenials.h"

namespace Zelbar::Backend::Game::Rules {

bool PlayerDocumentRule::IsKarma(const Store::Json& value) {
    if (!value.is_number()) {
        return false;
    }
    // A 32-bit counter on the client; 3.0 is as good as 3.
    const double number = value.get<double>();
    // NaN fails the comparisons and infinity the upper bound, so floor only sees finite numbers.
    // 2147483647 passes; 2147483648, -1 and 0.5 do not.
    return number >= 0 && number <= std::numeric_limits<std::int32_t>::max() &&
           std::floor(number) == number;
}

std::optional<Access::Denial> PlayerDocumentRule::CheckOnlyKarmaChanged(const Store::Json& before,
                                                                        const Store::Json& after) {
    // Takes the document by value, so erase works on a copy.
    auto others = [](Store::Json document) {
        document.erase("karma");
        return document;
    };
    if (auto denial = DocumentSchema::CheckProfile(before, after)) {
        return *denial;
    }
    // Member order counts too: the same members in another order are refused.
    if (!JsonEquivalence::Identical(others(before), others(after))) {
        return Deny(DenialCodes::PermissionDenied, "only karma of a profile may change");
    }
    if (!IsKarma(JsonEquivalence::MemberOf(after, "karma"))) {
        return Deny(DenialCodes::InvalidValue, "karma is a whole number of at least 0");
    }
    return std::nullopt;
}

std::optional<Access::Denial> PlayerDocumentRule::Check(const std::string& caller,
                                                        const Store::DocumentKey& key,
                                                        const std::optional<Store::Json>& before,
                                                        const std::optional<Store::Json>& after) {
    if (caller.empty() || key.id != caller) {
        return Deny(DenialCodes::PermissionDenied, "a player may only change its own profile");
    }
    if (!before) {
        return Deny(DenialCodes::PermissionDenied, "profiles are created by the backend only");
    }
    if (!after) {
        return Deny(DenialCodes::PermissionDenied, "profiles are deleted by the backend only");
    }
    return CheckOnlyKarmaChanged(*before, *after);
}

}  // namespace Zelbar::Backend::Game::Rules
