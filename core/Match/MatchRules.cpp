/*
 * Applies the rules of play to a match record. Legality is decided by a Position built from the
 * match; the code here translates between its compact moves, which use token and square indexes,
 * and MoveEntity, which uses ids and coordinates. ApplyMove is the checked path: it tests
 * legality, places the token, asks whether the opponent is fully covered, and then records the
 * result. PlaceToken and RecordMove do not test legality themselves, so their callers must.
 */
#include "Match/MatchRules.h"

#include <algorithm>
#include <cstdint>

#include "Common/Errors.h"

namespace Zelbar::Match {

using Zelbar::Common::IllegalMoveError;
using Zelbar::Common::IndexOutOfRangeError;

namespace {

// The token index of a move is its place in match.tokens, so the position must come from this
// match with its token order unchanged.
MoveEntity ToMoveEntity(const MatchEntity& match, const Position& position, const Move& move) {
    const auto& geometry = position.Geometry();
    return MoveEntity{match.tokens.EntryAt(static_cast<std::size_t>(move.Token)).first, move.IsGoal,
                      geometry.Column[static_cast<std::size_t>(move.Square)], move.Level,
                      geometry.Row[static_cast<std::size_t>(move.Square)]};
}

}  // namespace

std::vector<MoveEntity> MatchRules::LegalMoves(const MatchEntity& match) {
    std::vector<MoveEntity> moves;
    if (match.IsOver()) {
        return moves;
    }
    const Position position = Position::BoardOf(match);
    MoveList legal;
    position.LegalMoves(legal);
    moves.reserve(static_cast<std::size_t>(legal.Size()));
    for (const Move& move : legal) {
        moves.push_back(ToMoveEntity(match, position, move));
    }
    return moves;
}

// Translates without judging legality. An unknown id or a square off the board gives nullopt, and
// the board check applies to goal moves too.
std::optional<Move> MatchRules::ToMove(const MatchEntity& match, const Position& position,
                                       const MoveEntity& move) {
    const auto& geometry = position.Geometry();
    for (std::size_t k = 0; k < match.tokens.size(); ++k) {
        if (match.tokens.EntryAt(k).first == move.tokenId) {
            if (!geometry.Inside(move.positionX, move.positionZ)) {
                return std::nullopt;
            }
            return Move{static_cast<std::int8_t>(k),
                        static_cast<std::int8_t>(geometry.SquareOf(move.positionX, move.positionZ)),
                        static_cast<std::int8_t>(move.positionY), move.isGoal};
        }
    }
    return std::nullopt;
}

bool MatchRules::IsLegal(const MatchEntity& match, const MoveEntity& move) {
    if (match.IsOver() || !match.tokens.Contains(move.tokenId)) {
        return false;
    }
    const Position position = Position::BoardOf(match);
    const auto candidate = ToMove(match, position, move);
    // A move that could not be translated counts as illegal.
    return candidate && position.IsLegal(*candidate);
}

// Counts the distinct opponent tokens that lie under a token of the player. The opponent is stuck
// when that count equals the board width: on a board 5 wide, five covered tokens give false and
// four give true.
bool MatchRules::CanMoveOpponent(const MatchEntity& match, const std::string& playerId,
                                 const std::string& opponentId) {
    std::vector<const std::string*> covered;
    for (const auto& moverEntry : match.tokens) {
        const TokenEntity& mover = *moverEntry.second;
        // A token at level 0 has nothing beneath it.
        if (mover.playerId != playerId || mover.positionY <= 0) {
            continue;
        }
        for (const auto& targetEntry : match.tokens) {
            const TokenEntity& target = *targetEntry.second;
            if (target.playerId == opponentId && mover.IsUpperOf(target) &&
                std::none_of(covered.begin(), covered.end(),
                             [&target](const std::string* id) { return *id == target.id; })) {
                covered.push_back(&target.id);
            }
        }
    }
    return static_cast<int>(covered.size()) != match.Width();
}

std::optional<MoveEntity> MatchRules::FindLegalMove(const MatchEntity& match,
                                                    const std::string& tokenId, bool isGoal,
                                                    int positionX, int positionZ) {
    for (const auto& legal : LegalMoves(match)) {
        if (legal.tokenId == tokenId && legal.isGoal == isGoal &&
            (isGoal || (legal.positionX == positionX && legal.positionZ == positionZ))) {
            return legal;
        }
    }
    return std::nullopt;
}

// Overrides the level in the move with the one where the token would land, but does not check that
// the move is legal.
TokenPtr MatchRules::MoveTokenOnBoard(MatchEntity& match, const MoveEntity& move) {
    MoveEntity placed = move;
    if (!move.isGoal) {
        // Built before the token is moved, so the landing level is worked out from the board as it
        // stood.
        const Position position = Position::BoardOf(match);
        if (!position.Geometry().Inside(move.positionX, move.positionZ)) {
            throw IndexOutOfRangeError("Column " + std::to_string(move.positionX) + ", row " +
                                       std::to_string(move.positionZ) + " lies outside the board");
        }
        placed.positionY =
            position.LandingLevel(position.Geometry().SquareOf(move.positionX, move.positionZ));
    }
    return PlaceToken(match, placed);
}

TokenPtr MatchRules::PlaceToken(MatchEntity& match, const MoveEntity& move) {
    const TokenPtr& token = match.tokens.At(move.tokenId);
    // Cloned before the change below, which alters the shared object in place; the caller gets the
    // state before the move.
    TokenPtr from = TokenEntity::CloneEntity(*token);
    if (move.isGoal) {
        // The coordinates are left alone, so a token in its goal keeps the square it left from.
        token->isOnGoal = true;
    } else {
        token->positionX = move.positionX;
        token->positionY = move.positionY;
        token->positionZ = move.positionZ;
    }
    return from;
}

// Expects the token to be placed already, with from holding its state before the move. The mover
// is taken from the token's playerId.
MoveOutcome MatchRules::RecordMove(MatchEntity& match, const TokenPtr& from, const TokenPtr& to,
                                   bool opponentCanMove, float timeLeft) {
    match.previousMovedToken = to;
    const int turn = match.turnCount;
    match.tokens.Set(to->id, to);
    const std::string hash = match.GetPositionsHash();
    // Checked before the new record is added, so the count covers earlier positions only.
    const bool repetition = match.IsRepetition(hash);
    // The history keeps the token as it stood after this move; a later move of the same token
    // changes the shared object in place and must not rewrite earlier entries.
    match.records.push_back(
        MatchRecordEntity{turn + 1, TokenEntity::CloneEntity(*to), from, timeLeft, hash});
    match.players.At(to->playerId).timeLeft = timeLeft;
    // Repetition is tested first, so it takes precedence over a goal or a fully covered opponent
    // and leaves the winner unset.
    if (repetition) {
        match.isRepetition = true;
        return MoveOutcome::Repetition;
    }
    if (to->isOnGoal || !opponentCanMove) {
        match.winner = to->playerId;
        match.isPerfectGame = !opponentCanMove;
        // ApplyMove reports the opponent as able to move after a goal, so a goal there yields Goal
        // and a full cover yields PerfectGame.
        return opponentCanMove ? MoveOutcome::Goal : MoveOutcome::PerfectGame;
    }
    // Reached only when play goes on; a finished match keeps its last turn count and turn player.
    match.turnCount = turn + 1;
    match.turnPlayerId = match.GetOpponentId(to->playerId);
    return MoveOutcome::TurnPassed;
}

MoveOutcome MatchRules::ApplyMove(MatchEntity& match, const MoveEntity& move,
                                  std::optional<float> timeLeft) {
    if (match.IsOver()) {
        throw IllegalMoveError("The match is over: no move can be made");
    }
    // Tested before any change, so a refused move leaves the match as it was.
    if (!IsLegal(match, move)) {
        throw IllegalMoveError("Illegal move: token \"" + move.tokenId + "\" " +
                               (move.isGoal ? std::string("into its goal")
                                            : "to column " + std::to_string(move.positionX) +
                                                  ", row " + std::to_string(move.positionZ)) +
                               " is not a legal move of \"" + match.turnPlayerId + "\"");
    }
    // The fallback is evaluated even when a time is given, so the turn player must be present in
    // players.
    const float moverTime = timeLeft.value_or(match.players.At(match.turnPlayerId).timeLeft);
    // A legal move already carries the level it lands on.
    TokenPtr from = PlaceToken(match, move);
    const TokenPtr& to = match.tokens.At(move.tokenId);
    // A goal move ends the match by itself, so the cover check is skipped.
    const bool opponentCanMove =
        move.isGoal || CanMoveOpponent(match, to->playerId, match.GetOpponentId(to->playerId));
    return RecordMove(match, from, to, opponentCanMove, moverTime);
}

}  // namespace Zelbar::Match
