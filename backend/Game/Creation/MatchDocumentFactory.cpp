/*
 * Assembles a match entity from terms, a layout plan and seated players, and turns it into a
 * document through the JSON codec. Build takes seats that are already filled in and has no store
 * to write to, so saving the result is left to the caller. Each player's entry goes in together
 * with that side's tokens, and the obstacles follow once at the end.
 */
#include "Game/Creation/MatchDocumentFactory.h"

#include "Game/Common/ServerTime.h"
#include "Game/Creation/LayoutPlacer.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Store/DocumentIds.h"

namespace Zelbar::Backend::Game::Creation {

std::string MatchDocumentFactory::NewMatchId() {
    return Store::DocumentIds::NewId();
}

Match::MatchPlayerEntity MatchDocumentFactory::EntryOf(const SeatedPlayer& player, int timeLimit) {
    Match::MatchPlayerEntity entry;
    entry.playerId = player.seat.playerId;
    entry.name = player.seat.name;
    entry.currentStreak = player.seat.currentStreak;
    entry.ratingCurrent = player.seat.rating;
    entry.ratingNew = player.seat.rating;  // until the match is closed
    entry.isFirst = player.isFirst;
    // Each player has a separate clock, which starts at the full limit.
    entry.timeLeft = static_cast<float>(timeLimit);
    entry.isJoined = player.seat.isJoined;
    entry.canStart = false;
    entry.currentGradeId = player.seat.gradeId;
    // Starts equal to the current grade, just as the new rating starts at the current one.
    entry.newGradeId = player.seat.gradeId;
    entry.tokenMoveType = player.seat.tokenMoveType;
    entry.isShinyName = player.seat.isShinyName;
    return entry;
}

Match::MatchEntity MatchDocumentFactory::Build(const MatchTerms& terms, const LayoutPlan& plan,
                                               const std::vector<SeatedPlayer>& players) {
    Match::MatchEntity match;
    match.id = NewMatchId();
    match.season = terms.season;
    match.type = terms.type;
    match.timeLimit = terms.timeLimit;
    match.turnCount = 1;
    // Has to be set before the loop, because PlaceSide takes width and depth from the match.
    match.boardType = plan.boardType;
    match.roomId = terms.roomId;
    for (const auto& player : players) {
        match.players.Set(player.seat.playerId, EntryOf(player, terms.timeLimit));
        LayoutPlacer::PlaceSide(match, plan, player.seat.playerId, player.isFirst,
                                player.seat.tokenMoveType);
        if (player.isFirst) {
            match.turnPlayerId = player.seat.playerId;
        }
    }
    LayoutPlacer::PlaceObstacles(match, plan);
    match.spectators.emplace();
    match.createdAt = Common::ServerTime::Now();
    // Copied instead of asking for the time again, so that both members hold exactly the same
    // instant.
    match.startedAt = match.createdAt;
    return match;
}

Store::Json MatchDocumentFactory::ToDocument(const Match::MatchEntity& match) {
    return Match::Json::MatchJsonCodec::ToDocument(match);
}

}  // namespace Zelbar::Backend::Game::Creation
