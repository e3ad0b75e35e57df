#include "Game/Creation/SeatReader.h"

#include "Common/Constants.h"
#include "Game/Common/PlayerDocuments.h"
#include "Game/Common/SeasonRecords.h"

namespace Zelbar::Backend::Game::Creation {

namespace {
int IntOf(const Store::Json& record, const char* key, int fallback) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string TextOf(const Store::Json& record, const char* key, const std::string& fallback) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : fallback;
}
}  // namespace

std::string SeatReader::RecordTypeFor(const std::string& matchType) {
    return Zelbar::Common::Constants::IsRatingMatch(matchType)
               ? matchType
               : std::string(Zelbar::Common::Constants::StandardMatchType);
}

MatchSeat SeatReader::Read(Store::DocumentStore& store, const std::string& playerId, int season,
                           const std::string& matchType, const std::string& tokenMoveType,
                           bool isShinyName) {
    const auto record =
        Common::SeasonRecords::Load(store, season, RecordTypeFor(matchType), playerId);
    MatchSeat seat;
    seat.playerId = playerId;
    seat.name = Common::PlayerDocuments::NameOf(store, playerId);
    seat.rating = IntOf(record, "rating", Common::SeasonRecords::DefaultRating);
    seat.currentStreak = IntOf(record, "currentStreak", 0);
    seat.gradeId = TextOf(record, "gradeId", Common::SeasonRecords::DefaultGradeId);
    seat.tokenMoveType = tokenMoveType;
    seat.isShinyName = isShinyName;
    return seat;
}

}  // namespace Zelbar::Backend::Game::Creation
