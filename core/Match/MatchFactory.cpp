/*
 * Turns a set of options into a match ready for its first turn. The ids and the board text are
 * checked before anything is built, so bad options fail early. The players and boardType are
 * filled in before the layout call, which receives just the match and the two sides.
 */
#include "Match/MatchFactory.h"

#include "Common/Constants.h"
#include "Common/Errors.h"
#include "Common/Guid.h"
#include "Common/LocalDateTime.h"
#include "Match/Common/MatchUtil.h"
#include "Match/StandardLayout.h"

namespace Zelbar::Match {

namespace {

// The id doubles as the name, and the clock starts at the full time limit.
MatchPlayerEntity MakePlayer(const std::string& id, bool isFirst, int timeLimit) {
    MatchPlayerEntity player;
    player.playerId = id;
    player.name = id;
    player.isFirst = isFirst;
    player.timeLeft = static_cast<float>(timeLimit);
    player.isJoined = true;
    player.canStart = true;
    player.tokenMoveType = "Normal";
    return player;
}

}  // namespace

MatchEntity MatchFactory::NewMatch(const NewMatchOptions& options) {
    // Ids are the keys of players, so two equal ids would leave a single entry.
    if (options.firstPlayerId.empty() || options.secondPlayerId.empty() ||
        options.firstPlayerId == options.secondPlayerId) {
        throw Zelbar::Common::InvalidOperationError("The two players need distinct, non-empty ids");
    }
    Common::MatchUtil::GetNumberOfWidth(options.boardType);  // refuse a malformed board early
    Common::MatchUtil::GetNumberOfDepth(options.boardType);

    MatchEntity match;
    match.id = Zelbar::Common::Guid::NewGuid();
    match.season = Zelbar::Common::Constants::CurrentSeason;
    match.type = options.type;
    match.timeLimit = options.timeLimit;
    match.turnCount = 0;
    match.turnPlayerId = options.firstPlayerId;
    // The insertion order matters: GetFirstPlayer reads the flag of entry 0, and lookups by
    // position rely on this order.
    match.players.Set(options.firstPlayerId,
                      MakePlayer(options.firstPlayerId, true, options.timeLimit));
    match.players.Set(options.secondPlayerId,
                      MakePlayer(options.secondPlayerId, false, options.timeLimit));
    match.boardType = options.boardType;
    StandardLayout::Place(match, LayoutSide{options.firstPlayerId, true, "Normal"},
                          LayoutSide{options.secondPlayerId, false, "Normal"});
    match.createdAt = Zelbar::Common::LocalDateTime::Now();
    match.startedAt = Zelbar::Common::LocalDateTime::Now();
    return match;
}

}  // namespace Zelbar::Match
