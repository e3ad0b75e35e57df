#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "Common/Event.h"
#include "Common/OrderedMap.h"
#include "Learning/TokensInfoEntity.h"
#include "Match/MatchEntity.h"
#include "Match/Position.h"
#include "Match/Solo/AIs/AIBehaviorEntity.h"

namespace Zelbar::Learning {
class ZelbarAgent;
}

namespace Zelbar::Match::Solo::AIs {

using Tokens = Zelbar::Common::OrderedMap<TokenPtr>;

// The base of every computer opponent: what it knows of the match, the position of its turn,
// the event it publishes its move on, and the move-search helpers.
class AIable {
public:
    enum class MoveType { Forward = 0, Lateral = 1, Backward = 2 };

    static constexpr int AIWinScore = 1;
    static constexpr int PlayerWinScore = -1;

    AIable(int width, int depth, std::string aiId, std::string playerId, std::string firstPlayerId,
           Learning::ZelbarAgent* agent);
    virtual ~AIable() = default;
    AIable(const AIable&) = delete;
    AIable& operator=(const AIable&) = delete;

    // Does nothing unless armed; otherwise disarms and eventually raises one Behavior.
    virtual void MakeDecision() = 0;

    void MoveTokenRequest(const Tokens& tokens, const TokensMap& tokensMap);

    // The computer's move in a position whose side to move is the computer's, on the calling
    // thread: arms with the position, decides and takes the first Behavior. Throws the failure
    // Behavior carries, or InvalidOperationError when no move comes. Tokens are numbered as in
    // the position, so the move names its token by that place.
    virtual Match::Move Decide(const Match::Position& position, std::stop_token stop = {});

    // The records the helpers work on for a position: its tokens in order (ids "{player}-{n}"
    // where the position numbers them, else "token-{k}"), and its stacks bottom first.
    Tokens TokensOf(const Match::Position& position) const;
    // A private copy for a worker, so a search never reads objects the match may change.
    static Tokens CopyTokens(const Tokens& tokens);
    static TokensMap TokensMapOf(const Match::Position& position, const Tokens& tokens);
    // The helpers' records as a position: side 0 is the side whose goal row is the last, the
    // computer's side to move, elements of the map that are not tokens as obstacles; tokens
    // named as TokensOf names them carry the policy's numbers.
    Match::Position PositionOf(const Tokens& tokens, const TokensMap& tokensMap) const;
    // The position's move for a move the helpers chose; Token < 0 when it names no token.
    static Match::Move ToMove(const Match::Position& position, const Tokens& tokens,
                              const AIBehaviorEntity& behavior);

    std::vector<TokenPtr> FindMovableTokens(const Tokens& tokens, bool isAI) const;
    std::vector<TokenPtr> FindTokensWithNoBeneathOpponent(
        const Tokens& tokens, const std::vector<TokenPtr>& movableTokens) const;
    std::vector<TokenPtr> FindAdjacentY0OpponentTokens(const Tokens& tokens,
                                                       const TokenEntity& myMoveFromToken) const;
    // A filter of the rules' moves: the neighbour squares in the rules' order that hold at most
    // two elements (counted, where the rules sum heights and test the jump power).
    std::vector<TokenPtr> FindPossibleMoveToTokens(const TokensMap& tokensMap,
                                                   const TokenEntity& moveFromToken) const;
    MoveType ChoseMoveType(const AIMoveRateEntity& moveRateEntity);
    TokenPtr ChoseMoveToToken(const TokenEntity& moveFromToken,
                              const std::vector<TokenPtr>& moveToTokens, MoveType moveType);
    bool CanGoal(const TokenEntity& tokenEntity, bool isAi) const;
    std::optional<AIBehaviorEntity> PerfectGameBehavior(const Tokens& tokens, bool isAI) const;
    // (from, to); to is null when the picked token has no square move.
    std::pair<TokenPtr, TokenPtr> RandomAction(const std::vector<TokenPtr>& movableToTokens,
                                               const TokensMap& tokensMap);
    static bool IsAdjacent(const TokenEntity& tokenTo, const TokenEntity& tokenFrom);

    // Reproducible play: replaces the time-seeded generator.
    void Seed(std::uint64_t seed) { Random.seed(seed); }

    int Width;
    int Depth;
    int AiGoalZPosition;
    int PlayerGoalZPosition;
    std::string AiId;
    std::string PlayerId;
    std::string FirstPlayerId;
    bool CanMakeDecision = false;
    Learning::ZelbarAgent* Agent;
    std::optional<Learning::TokensInfoEntity> TokensInfo;
    Zelbar::Common::Event<BehaviorResult> Behavior;

protected:
    // Drives an opponent that answers on a later step (the policy's runtime); Decide calls it
    // until Behavior has been raised.
    virtual void PumpDecision() {}
    int AiSide() const { return FirstPlayerId == AiId ? 0 : 1; }

    std::mt19937_64 Random;
};

}  // namespace Zelbar::Match::Solo::AIs
