/*
 * Combines a player's profile name and season record with the choices made for this match into a
 * seat. It only reads from the store, and it leaves isJoined false, so a caller seating a room's
 * joiner has to set that itself.
 */
#include "Game/Creation/SeatReader.h"

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/PlayerDocuments.h"
#include "Game/Common/SeasonRecords.h"

namespace Zelbar::Backend::Game::Creation {

namespace {
using Common::DocumentMembers;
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
    // Taken from the profile and not from the record's playerName, which may differ in a stored
    // record.
    seat.name = Common::PlayerDocuments::NameOf(store, playerId);
    // These fallbacks equal the values of an initial record, so both cases show the same seat.
    seat.rating = DocumentMembers::IntOf(record, "rating", Common::SeasonRecords::DefaultRating);
    seat.currentStreak = DocumentMembers::IntOf(record, "currentStreak", 0);
    seat.gradeId =
        DocumentMembers::TextOf(record, "gradeId", Common::SeasonRecords::DefaultGradeId);
    seat.tokenMoveType = tokenMoveType;
    seat.isShinyName = isShinyName;
    return seat;
}

}  // namespace Zelbar::Backend::Game::Creation
