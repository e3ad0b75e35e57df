/*
 * Builds the published rankings of a season and match type from its season records. Publish loads
 * the records once, then for each ranking writes its heading document, sorts the records through
 * RankingRule, writes the top rows and deletes rows no longer needed. Writes pass through a
 * comparison with the stored document, so repeating a run on unchanged records writes nothing.
 */
#include "Game/Results/RankingPublisher.h"

#include <QString>
#include <set>

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/SeasonRecords.h"
#include "Game/Results/RankingRule.h"
#include "Game/Results/SeasonRecordRule.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

namespace {
constexpr const char* RowsCollection = "rankingPlayers";

// The score is taken from the member the ranking sorts by, so a row of the streak ranking carries
// longestStreak as its score and scoreName.
Store::Json RowOf(int rank, const Store::Json& record, const RankingRule::Ranking& ranking) {
    using Common::DocumentMembers;
    return {{"rank", rank},
            {"playerId", DocumentMembers::TextOf(record, "playerId")},
            {"playerName", DocumentMembers::TextOf(record, "playerName")},
            {"score", SeasonRecordRule::CounterOf(record, ranking.scoreMember)},
            {"scoreName", ranking.scoreMember},
            {"gradeId",
             DocumentMembers::TextOf(record, "gradeId", Common::SeasonRecords::DefaultGradeId)},
            {"isShinyName", DocumentMembers::IsTrue(record, "isShinyName")}};
}
}  // namespace

std::string RankingPublisher::RankingsCollection(int season, const std::string& type) {
    return std::string(Common::Collections::RankingSeasons) + "/" + std::to_string(season) +
           "/rankingTypes/" + type + "/rankings";
}

// Rank 7 becomes "00007". The padding makes ids sort as text in rank order, up to rank 99999.
std::string RankingPublisher::RowId(int rank) {
    return QString::number(rank).rightJustified(5, u'0').toStdString();
}

int RankingPublisher::PublishedSize(int season, const std::string& type, int fallback) {
    // Publish stores the same size with each ranking, so reading the rating one is enough.
    const auto ranking = _store.Get({RankingsCollection(season, type), RankingRule::ByRating().id});
    return ranking ? Common::DocumentMembers::IntOf(*ranking, "size", fallback) : fallback;
}

// A missing document compares as different and is therefore written.
void RankingPublisher::WriteIfChanged(const Store::DocumentKey& key, const Store::Json& data) {
    if (_store.Get(key) != data) {
        _store.Set(key, data, Store::Unguarded());
    }
}

int RankingPublisher::Publish(int season, const std::string& type, int size) {
    std::vector<Store::Json> records;
    for (auto& stored : _store.Query({Common::SeasonRecords::Collection(season, type), {}, {}})) {
        // The document id is copied in as playerId because ranking drops records without one and
        // uses it to break ties.
        stored.data["playerId"] = stored.id;
        records.push_back(std::move(stored.data));
    }
    int ranked = 0;
    for (const auto& ranking : RankingRule::Rankings) {
        const auto collection = RankingsCollection(season, type);
        WriteIfChanged({collection, ranking.id}, {{"id", ranking.id},
                                                  {"type", type},
                                                  {"rankingBy", ranking.rankingBy},
                                                  {"order", ranking.order},
                                                  {"season", season},
                                                  {"size", size}});
        // Rank sorts its own copy, so the full record list is still there for the next ranking.
        const auto order = RankingRule::Rank(records, ranking);
        // Who is ranked does not depend on the ranking's score, so the count is the same in each
        // round and the last one can be returned.
        ranked = static_cast<int>(order.size());
        const auto rows = collection + "/" + ranking.id + "/" + RowsCollection;
        std::set<std::string> kept;
        // With 4 ranked players and size 3, rows 00001 to 00003 are written and kept, yet 4 is
        // returned.
        for (int index = 0; index < ranked && index < size; ++index) {
            kept.insert(RowId(index + 1));
            WriteIfChanged({rows, RowId(index + 1)}, RowOf(index + 1, order[index], ranking));
        }
        // If the list shrinks from 3 players to 2, row 00003 is not in the kept set and is deleted
        // here.
        for (const auto& stale : _store.Query({rows, {}, {}})) {
            if (!kept.contains(stale.id)) {
                _store.Delete({rows, stale.id}, Store::Unguarded());
            }
        }
    }
    return ranked;
}

}  // namespace Zelbar::Backend::Game::Results
