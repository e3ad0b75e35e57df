/*
 * Builds the store path of a season's records and reads one player's record from it, making up a
 * fresh one when the store has none. Load writes nothing back, so a fresh record exists only in
 * the returned value until a caller stores it.
 */
#include "Game/Common/SeasonRecords.h"

#include "Game/Common/GameCollections.h"
#include "Game/Common/PlayerDocuments.h"

namespace Zelbar::Backend::Game::Common {

std::string SeasonRecords::Collection(int season, const std::string& type) {
    return std::string(Collections::RecordSeasons) + "/" + std::to_string(season) +
           "/recordTypes/" + type + "/records";
}

Store::Json SeasonRecords::Initial(const std::string& playerId, const std::string& playerName,
                                   const std::string& type, int season) {
    Store::Json record = {
        {"playerId", playerId}, {"playerName", playerName}, {"type", type}, {"season", season}};
    for (const char* counter :
         {"total", "win", "winByFirst", "winBySecond", "lose", "loseByFirst", "loseBySecond",
          "draw", "drawByFirst", "drawBySecond", "currentStreak", "longestStreak"}) {
        record[counter] = 0;
    }
    record["rating"] = DefaultRating;
    record["perfectGame"] = 0;
    record["gradeId"] = DefaultGradeId;
    // Null holds no time, so ServerTime::TimeOf gives nullopt for a record in this state.
    record["updatedAt"] = nullptr;
    record["finalRank"] = 0;
    record["totalParticipant"] = 0;
    record["totalSpectators"] = 0;
    record["isShinyName"] = false;
    return record;
}

Store::Json SeasonRecords::Load(Store::DocumentStore& store, int season, const std::string& type,
                                const std::string& playerId) {
    if (auto record = store.Get({Collection(season, type), playerId})) {
        return *record;
    }
    // The profile name is looked up only on this path; a stored record comes back with whatever
    // playerName it holds.
    return Initial(playerId, PlayerDocuments::NameOf(store, playerId), type, season);
}

}  // namespace Zelbar::Backend::Game::Common
