/*
 * Reads the "results" section member by member, so one bad value costs only its own default and
 * not the others.
 */
#include "Game/Results/ResultsSettings.h"

namespace Zelbar::Backend::Game::Results {

namespace {
int IntIn(const Store::Json& section, const char* name, int lowest, int highest, int fallback) {
    const auto found = section.find(name);
    if (found == section.end() || !found->is_number_integer()) {
        return fallback;
    }
    // Read wider than int so that the range check sees the real number: 5000000000 for
    // "rankingSize" gives the default 100 and is not cut down first.
    const auto value = found->get<long long>();
    return value >= lowest && value <= highest ? static_cast<int>(value) : fallback;
}
}  // namespace

ResultsSettings ResultsSettings::From(const Store::Json& section) {
    ResultsSettings settings;
    if (!section.is_object()) {
        return settings;
    }
    // Out of range means the default, not the nearest bound: 0 gives 32, not 1.
    settings.kFactor = IntIn(section, "kFactor", 1, 400, DefaultKFactor);
    settings.rankingSize = IntIn(section, "rankingSize", 1, MaxRankingSize, DefaultRankingSize);
    settings.rankingInterval =
        std::chrono::milliseconds(IntIn(section, "rankingIntervalMs", 10, 24 * 3600 * 1000,
                                        static_cast<int>(DefaultRankingInterval.count())));
    settings.rankingDelay = std::chrono::milliseconds(
        IntIn(section, "rankingDelayMs", 0, 600000, static_cast<int>(DefaultRankingDelay.count())));
    return settings;
}

}  // namespace Zelbar::Backend::Game::Results
