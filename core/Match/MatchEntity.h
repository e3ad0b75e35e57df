#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Json.h"
#include "Common/NullableString.h"
#include "Common/OrderedMap.h"
#include "Match/MatchPlayerEntity.h"
#include "Match/MatchRecordEntity.h"
#include "Match/SpectatorEntity.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Match {

// [column][row][k]: everything standing on a square, bottom first.
using TokensMap = std::vector<std::vector<std::vector<TokenPtr>>>;

struct MatchEntity {
    static constexpr int maxRepetisionCount = 3;

    Zelbar::Common::NullableString id;
    int season = 0;
    Zelbar::Common::NullableString type;
    int timeLimit = 0;
    int turnCount = 0;
    Zelbar::Common::NullableString turnPlayerId;
    TokenPtr previousMovedToken;
    Zelbar::Common::OrderedMap<MatchPlayerEntity> players;
    std::optional<std::string> winner;
    bool isPerfectGame = false;
    bool isRetired = false;
    bool isDisconnected = false;
    Zelbar::Common::Json startedAt;  // opaque timestamp; null when absent
    Zelbar::Common::Json endedAt;
    bool isEnded = false;
    std::optional<std::string> roomId;
    std::vector<TokenPtr> obstacles;
    Zelbar::Common::Json createdAt;
    std::vector<MatchRecordEntity> records;
    Zelbar::Common::OrderedMap<TokenPtr> tokens;
    bool isRepetition = false;
    std::optional<std::string> freeMatchRuleId;
    Zelbar::Common::NullableString boardType;
    bool isInvalid = false;
    std::optional<Zelbar::Common::OrderedMap<SpectatorEntity>> spectators;

    // Board rules. TokensMap and FindAdjacentTokens throw IndexOutOfRangeError for an element
    // off the board.
    Match::TokensMap TokensMap() const;
    std::vector<TokenPtr> FindAdjacentTokens(const TokenEntity& token) const;
    bool CanMoveToken(const TokenEntity& token) const;
    std::string GetPositionsHash() const;
    bool IsRepetition(const std::string& latestPositionsHash) const;

    // Lookups over players, in iteration order.
    const std::string& GetOpponentId(const std::string& playerId) const;
    const MatchPlayerEntity& GetOpponentEntity(const std::string& playerId) const;
    const MatchPlayerEntity& GetLoserEntity() const;
    const MatchPlayerEntity& GetFirstPlayer() const;
    const MatchPlayerEntity& GetSecondPlayer() const;
    const std::string& GetMyName(const std::string& playerId) const;
    int GetMyCurrentRating(const std::string& playerId) const;
    int GetMyCurrentStreak(const std::string& playerId) const;
    const std::optional<std::string>& GetMyCurrentGradeId(const std::string& playerId) const;
    int NumOfSpectators() const;

    [[noreturn]] static void ThrowOffBoard(const TokenEntity& element, int width, int depth);

    // A copy that shares no token object with this record (a plain copy shares them all);
    // objects shared inside the record stay shared inside the copy.
    MatchEntity Clone() const;

    // No further move can be made: a winner, a draw, or the match closed or invalid.
    bool IsOver() const { return winner.has_value() || isRepetition || isEnded || isInvalid; }
    int Width() const;
    int Depth() const;
    // The row from which a player's tokens enter their goal.
    int GoalRowOf(const std::string& playerId) const;
};

}  // namespace Zelbar::Match
