/*
 * Turns the "matchmaking" section into settings and answers two questions about them: whether a
 * version may queue and which time limit a match type gets. A missing or mistyped member falls
 * back to its default, so reading does not fail on it.
 */
#include "Game/Matchmaking/MatchmakingSettings.h"

#include <algorithm>

#include "Common/Constants.h"

namespace Zelbar::Backend::Game::Matchmaking {

namespace {
// A number out of range is moved to the nearest bound, not refused, and a fraction is cut:
// pairingIntervalMs 5 gives 10, and 99.9 gives 99. Clamping as a double comes first so that the
// cast to int cannot overflow.
int IntOr(const Store::Json& section, const char* key, int fallback, int low, int high) {
    const auto found = section.find(key);
    if (found == section.end() || !found->is_number()) {
        return fallback;
    }
    return static_cast<int>(std::clamp(found->get<double>(), double(low), double(high)));
}
}  // namespace

MatchmakingSettings MatchmakingSettings::From(const Store::Json& section) {
    MatchmakingSettings settings;
    settings.pairingInterval =
        std::chrono::milliseconds(IntOr(section, "pairingIntervalMs", 1000, 10, 60000));
    settings.baseRatingDistance = IntOr(section, "baseRatingDistance", 100, 0, 1000000);
    settings.ratingDistancePerSecond = IntOr(section, "ratingDistancePerSecond", 20, 0, 1000000);
    settings.unlimitedAfterSeconds = IntOr(section, "unlimitedAfterSeconds", 30, 0, 86400);
    const auto sameVersion = section.find("sameVersionOnly");
    if (sameVersion != section.end() && sameVersion->is_boolean()) {
        settings.sameVersionOnly = sameVersion->get<bool>();
    }
    const auto released = section.find("releasedVersions");
    if (released != section.end() && released->is_array()) {
        for (const auto& version : *released) {
            // Entries that are not strings are skipped; the others are still taken.
            if (version.is_string()) {
                settings.releasedVersions.push_back(version.get<std::string>());
            }
        }
    }
    settings.ticketExpirySeconds = IntOr(section, "ticketExpirySeconds", 60, 1, 86400);
    settings.abandonedTicketGrace =
        std::chrono::milliseconds(IntOr(section, "abandonedTicketGraceMs", 3000, 0, 600000));
    settings.standardTimeLimit = IntOr(section, "standardTimeLimit", 180, 10, 3600);
    settings.varietyTimeLimit = IntOr(section, "varietyTimeLimit", 180, 10, 3600);
    return settings;
}

bool MatchmakingSettings::IsReleased(const std::string& version) const {
    // Versions are compared as whole strings, so releasing "1.0.1" does not release "1.0.1+farm".
    return releasedVersions.empty() || std::find(releasedVersions.begin(), releasedVersions.end(),
                                                 version) != releasedVersions.end();
}

int MatchmakingSettings::TimeLimitOf(const std::string& type) const {
    // Any type other than variety gets the standard limit.
    return type == Zelbar::Common::Constants::VarietyMatchType ? varietyTimeLimit
                                                               : standardTimeLimit;
}

}  // namespace Zelbar::Backend::Game::Matchmaking
