/*
 * Updates a season record in place from one player's side of a match. The counters grow from their
 * stored values, while the rating and grade arrive already worked out in the change. Applying the
 * same match twice would count it twice, so the caller must apply it once.
 */
#include "Game/Results/SeasonRecordRule.h"

#include <algorithm>

#include "Game/Common/DocumentMembers.h"

namespace Zelbar::Backend::Game::Results {

namespace {
// A missing counter reads as 0, so the first match creates it in an empty record.
void Add(Store::Json& record, const std::string& name, int amount) {
    record[name] = SeasonRecordRule::CounterOf(record, name.c_str()) + amount;
}

// "win", "lose" or "draw"; the side counters add "ByFirst" or "BySecond".
const char* CounterNameOf(RatingRule::Result result) {
    // Without a default case, compilers can warn when a new result is not handled here.
    switch (result) {
        case RatingRule::Result::Win:
            return "win";
        case RatingRule::Result::Lose:
            return "lose";
        case RatingRule::Result::Draw:
            break;
    }
    return "draw";
}

int StreakAfter(int streak, RatingRule::Result result) {
    switch (result) {
        case RatingRule::Result::Win:
            return streak + 1;
        case RatingRule::Result::Lose:
            return 0;
        case RatingRule::Result::Draw:
            break;
    }
    return streak;
}
}  // namespace

int SeasonRecordRule::CounterOf(const Store::Json& record, const char* name) {
    return Common::DocumentMembers::IntOf(record, name);
}

void SeasonRecordRule::Apply(Store::Json& record, const MatchOutcome& match,
                             const MatchOutcome::Player& player, const Change& change) {
    // A player without a result leaves the record untouched, even its updatedAt.
    if (!player.result) {
        return;
    }
    const auto result = *player.result;
    const std::string counter = CounterNameOf(result);
    Add(record, "total", 1);
    Add(record, counter, 1);
    // A win by the first player raises total, win and winByFirst.
    Add(record, counter + (player.isFirst ? "ByFirst" : "BySecond"), 1);
    const int streak = StreakAfter(CounterOf(record, "currentStreak"), result);
    record["currentStreak"] = streak;
    // Uses the new streak: 3 and longest 3 become 4 and 4 after a win; a loss then gives 0 and
    // keeps 4.
    record["longestStreak"] = std::max(streak, CounterOf(record, "longestStreak"));
    record["rating"] = change.rating;
    record["gradeId"] = change.gradeId;
    if (match.isPerfectGame && result == RatingRule::Result::Win) {
        Add(record, "perfectGame", 1);
    }
    Add(record, "totalSpectators", match.spectators);
    // An empty name keeps the one stored earlier.
    if (!player.name.empty()) {
        record["playerName"] = player.name;
    }
    record["isShinyName"] = player.isShinyName;
    record["updatedAt"] = change.updatedAt;
}

}  // namespace Zelbar::Backend::Game::Results
