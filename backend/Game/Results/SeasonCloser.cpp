/*
 * Closes a season in the store, one rated type after another. For each type the final ranks are
 * written first and the rankings published after them, both for the season number read once at the
 * start. The move to the next season comes last, so an exception on the way leaves that step
 * undone.
 */
#include "Game/Results/SeasonCloser.h"

#include "Game/Common/GameCollections.h"
#include "Game/Common/SeasonRecords.h"
#include "Game/Common/Seasons.h"
#include "Game/Results/RankingPublisher.h"
#include "Game/Results/RankingRule.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

int SeasonCloser::WriteFinalRanks(int season, const std::string& type) {
    const auto collection = Common::SeasonRecords::Collection(season, type);
    std::vector<Store::Json> records;
    for (auto& stored : _store.Query({collection, {}, {}})) {
        // The id names the record even if a stored body lacks its playerId.
        stored.data["playerId"] = stored.id;
        records.push_back(std::move(stored.data));
    }
    // The count comes from what Rank returns, not from the number of records queried.
    const auto ranked = RankingRule::Rank(std::move(records), RankingRule::ByRating());
    const int participants = static_cast<int>(ranked.size());
    // Ranks follow the position from 1: three ranked players get 1, 2 and 3, each with
    // totalParticipant 3. With nobody ranked there is no update and the result is 0.
    for (int index = 0; index < participants; ++index) {
        _store.Update({collection, ranked[index]["playerId"].get<std::string>()},
                      {{{"finalRank"}, index + 1}, {{"totalParticipant"}, participants}},
                      Store::Unguarded());
    }
    return participants;
}

SeasonCloser::Summary SeasonCloser::CloseCurrent(int defaultRankingSize) {
    Summary summary;
    summary.season = Common::Seasons::Current(_store);
    summary.nextSeason = summary.season + 1;
    RankingPublisher publisher(_store);
    for (const auto view : RankingRule::RatedTypes) {
        const std::string type(view);
        const int ranked = WriteFinalRanks(summary.season, type);
        publisher.Publish(summary.season, type,
                          publisher.PublishedSize(summary.season, type, defaultRankingSize));
        summary.rankedByType.emplace_back(type, ranked);
    }
    _store.Set({Common::Collections::Seasons, "current"}, {{"season", summary.nextSeason}},
               Store::Unguarded());
    return summary;
}

}  // namespace Zelbar::Backend::Game::Results
