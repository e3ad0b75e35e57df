/*
 * Filters and sorts season records for one ranking. It works on its own copy of the list and
 * touches no store, so equal input gives equal output.
 */
#include "Game/Results/RankingRule.h"

#include <algorithm>
#include <string>

#include "Game/Common/DocumentMembers.h"
#include "Game/Results/SeasonRecordRule.h"

namespace Zelbar::Backend::Game::Results {

namespace {
std::string PlayerIdOf(const Store::Json& record) {
    return Common::DocumentMembers::TextOf(record, "playerId");
}
}  // namespace

std::vector<Store::Json> RankingRule::Rank(std::vector<Store::Json> records,
                                           const Ranking& ranking) {
    std::erase_if(records, [](const Store::Json& record) {
        return SeasonRecordRule::CounterOf(record, "total") <= 0 || PlayerIdOf(record).empty();
    });
    // Two players at 120 points with 8 and 5 matches are ordered 5 first. std::sort does not keep
    // the order of equal elements, so the final comparison by id is what makes the result
    // repeatable. Comparing a record with itself yields false, as the sort requires.
    const auto before = [&ranking](const Store::Json& a, const Store::Json& b) {
        const int scoreA = SeasonRecordRule::CounterOf(a, ranking.scoreMember);
        const int scoreB = SeasonRecordRule::CounterOf(b, ranking.scoreMember);
        if (scoreA != scoreB) {
            return scoreA > scoreB;
        }
        const int totalA = SeasonRecordRule::CounterOf(a, "total");
        const int totalB = SeasonRecordRule::CounterOf(b, "total");
        if (totalA != totalB) {
            return totalA < totalB;
        }
        return PlayerIdOf(a) < PlayerIdOf(b);
    };
    std::sort(records.begin(), records.end(), before);
    return records;
}

}  // namespace Zelbar::Backend::Game::Results
