#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Match/MatchEntity.h"
#include "Match/MoveEntity.h"
#include "Match/Position.h"

namespace Zelbar::Match {

// The moves of a match record and what a move does to it: the record's face of Position.
class MatchRules {
public:
    // Legal moves of the player in turnPlayerId: each uncovered token in tokens order, its square
    // moves in neighbour order (row+1, row-1, column+1, column-1, then the diagonals +/+, -/+,
    // +/-, -/-), then its goal entry. Empty once the match is over.
    static std::vector<MoveEntity> LegalMoves(const MatchEntity& match);
    static bool IsLegal(const MatchEntity& match, const MoveEntity& move);
    // The position's move for a move of the record (its token by place in tokens), or none
    // for an unknown token or a square off the board.
    static std::optional<Move> ToMove(const MatchEntity& match, const Position& position,
                                      const MoveEntity& move);
    // The legal move of a token to a square (its level filled in) or into its goal.
    static std::optional<MoveEntity> FindLegalMove(const MatchEntity& match,
                                                   const std::string& tokenId, bool isGoal,
                                                   int positionX = 0, int positionZ = 0);

    // False when every one of opponentId's tokens lies below a token of playerId (perfect game).
    static bool CanMoveOpponent(const MatchEntity& match, const std::string& playerId,
                                const std::string& opponentId);

    // Moves the token of a legal move in place (square or goal); returns the copy taken before.
    static TokenPtr MoveTokenOnBoard(MatchEntity& match, const MoveEntity& move);

    // Records a move already made on the board and decides how the match goes on: repetition,
    // then goal entry, then perfect game, else the turn passes.
    static MoveOutcome RecordMove(MatchEntity& match, const TokenPtr& from, const TokenPtr& to,
                                  bool opponentCanMove, float timeLeft);

    // Checks, moves and records. timeLeft defaults to the mover's current timeLeft. Throws
    // IllegalMoveError for a finished match or a move the position does not allow.
    static MoveOutcome ApplyMove(MatchEntity& match, const MoveEntity& move,
                                 std::optional<float> timeLeft = std::nullopt);

private:
    // Changes the shared token in place to stand where the move says; returns its copy before.
    static TokenPtr PlaceToken(MatchEntity& match, const MoveEntity& move);
};

}  // namespace Zelbar::Match
