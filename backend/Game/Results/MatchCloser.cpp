/*
 * Closes a decided match by working out the field updates for its players and writing them
 * together with endedAt and isEnded in one update. A rated match with a result goes through
 * WriteResults, which also stores the season records; any other goes through KeepRatings, which
 * carries the current values over. The check for a closed match at the start of Close keeps a
 * repeated call from counting the same result again.
 */
#include "Game/Results/MatchCloser.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/SeasonRecords.h"
#include "Game/Common/Seasons.h"
#include "Game/Common/ServerTime.h"
#include "Game/GameContext.h"
#include "Game/Results/GradeRule.h"
#include "Game/Results/ResultsSettings.h"
#include "Game/Results/SeasonRecordRule.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

namespace {
// The path is a list of parts, so the player id stays a single member name.
std::vector<std::string> EntryPath(const std::string& playerId, const char* key) {
    return {"players", playerId, key};
}

Store::Json MemberOr(const Store::Json& object, const char* key, Store::Json fallback) {
    const auto found = object.find(key);
    return found != object.end() ? *found : fallback;
}
}  // namespace

MatchCloser::MatchCloser(Store::DocumentStore& store, const Store::Json& settings)
    : _store(store),
      _rating(ResultsSettings::From(GameContext::SectionOf(settings, "results")).kFactor) {}

bool MatchCloser::Close(const std::string& matchId) {
    const auto match = Common::MatchDocuments::Load(_store, matchId);
    if (!match || Common::MatchDocuments::IsClosed(*match)) {
        return false;
    }
    auto outcome = MatchOutcome::Of(*match);
    // WriteResults dereferences the season, so it has to be set by here; a match that names none
    // counts for the current one.
    if (!outcome.season) {
        outcome.season = Common::Seasons::Current(_store);
    }
    // WriteResults also dereferences each player's result, which is why HasResult is asked first.
    auto updates =
        outcome.isRated && outcome.HasResult() ? WriteResults(outcome) : KeepRatings(*match);
    updates.push_back({{"endedAt"}, Common::ServerTime::Now()});
    updates.push_back({{"isEnded"}, true});
    _store.Update({Common::Collections::Matches, matchId}, updates, Store::Unguarded());
    return true;
}

std::vector<Store::FieldUpdate> MatchCloser::WriteResults(const MatchOutcome& outcome) {
    // Both records are loaded before either is written, so each player is rated against the
    // opponent's rating from before the match. If 40 beats 60 and rises to 57, the loser is still
    // rated against 40.
    std::vector<Store::Json> records;
    for (const auto& player : outcome.players) {
        records.push_back(
            Common::SeasonRecords::Load(_store, *outcome.season, outcome.type, player.playerId));
    }
    const auto now = Common::ServerTime::Now();
    std::vector<Store::FieldUpdate> updates;
    // The opponent is found as 1 - own, so the outcome must hold exactly two players.
    for (std::size_t own = 0; own < 2; ++own) {
        const auto& player = outcome.players[own];
        const int before = SeasonRecordRule::CounterOf(records[own], "rating");
        const int opponent = SeasonRecordRule::CounterOf(records[1 - own], "rating");
        const auto oldGrade = Common::DocumentMembers::TextOf(records[own], "gradeId");
        SeasonRecordRule::Change change;
        change.rating = _rating.Next(before, opponent, *player.result);
        change.gradeId = GradeRule::GradeOf(change.rating);
        change.updatedAt = now;
        // A record without a grade is compared from the grade of its old rating. Without this,
        // LevelOf would give -1 for the empty text, and a first match ending at grade "0" would be
        // flagged as a rise.
        const int oldLevel =
            GradeRule::LevelOf(oldGrade.empty() ? GradeRule::GradeOf(before) : oldGrade);
        const int newLevel = GradeRule::LevelOf(change.gradeId);
        updates.push_back({EntryPath(player.playerId, "ratingNew"), change.rating});
        updates.push_back({EntryPath(player.playerId, "newGradeId"), change.gradeId});
        updates.push_back({EntryPath(player.playerId, "isGradeUp"), newLevel > oldLevel});
        updates.push_back({EntryPath(player.playerId, "isGradeDown"), newLevel < oldLevel});
        // The change goes into a copy, because the second pass still needs the old rating in the
        // first player's record.
        auto record = records[own];
        SeasonRecordRule::Apply(record, outcome, player, change);
        _store.Set(
            {Common::SeasonRecords::Collection(*outcome.season, outcome.type), player.playerId},
            record, Store::Unguarded());
    }
    return updates;
}

// Gives the entries the same four members as a rated close. An entry without a current rating gets
// 0, one without a current grade gets null, and entries that are not objects are skipped. No
// season record is touched.
std::vector<Store::FieldUpdate> MatchCloser::KeepRatings(const Store::Json& match) {
    std::vector<Store::FieldUpdate> updates;
    const auto players = match.find("players");
    if (players == match.end() || !players->is_object()) {
        return updates;
    }
    for (const auto& [id, entry] : players->items()) {
        if (!entry.is_object()) {
            continue;
        }
        updates.push_back({EntryPath(id, "ratingNew"), MemberOr(entry, "ratingCurrent", 0)});
        updates.push_back({EntryPath(id, "newGradeId"), MemberOr(entry, "currentGradeId", {})});
        updates.push_back({EntryPath(id, "isGradeUp"), false});
        updates.push_back({EntryPath(id, "isGradeDown"), false});
    }
    return updates;
}

}  // namespace Zelbar::Backend::Game::Results
