/*
 * Turns a stored match document into a move and that move into the partial update a client would
 * send. Both strategies decode the document and choose among the legal moves for the player whose
 * turn it is; UpdateFor then builds the update, and EndsMatch tells the caller when to stop.
 */
#include "OnlineMoveWriter.h"

#include <stdexcept>

#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"
#include "Match/Online/MoveUpdate.h"

namespace Zelbar::Backend::Tests {

using Match::MatchRules;
using Match::MoveEntity;
using Match::Json::MatchJsonCodec;

Store::Json OnlineMoveWriter::UpdateFor(const Store::Json& document, const MoveEntity& move,
                                        float timeLeft) {
    const auto match = MatchJsonCodec::FromDocument(document);
    return Match::Online::MoveUpdate::For(match, move, timeLeft).ToUpdateMap();
}

bool OnlineMoveWriter::EndsMatch(const Store::Json& update) {
    return update.contains("winner") || update.contains("isRepetition");
}

MoveEntity OnlineMoveWriter::RacingMove(const Store::Json& document) {
    const auto match = MatchJsonCodec::FromDocument(document);
    const auto moves = MatchRules::LegalMoves(match);
    if (moves.empty()) {
        throw std::runtime_error("no legal move");
    }
    const int goalRow = match.GoalRowOf(match.turnPlayerId);
    // Counts the rows a move brings its token closer to the goal: with the goal at row 0, going
    // from row 5 to row 4 gains 1, and going back loses 1. Entering the goal scores 1000 to
    // outrank ordinary steps.
    const auto gain = [&](const MoveEntity& move) {
        if (move.isGoal) {
            return 1000;
        }
        const auto& token = *match.tokens.At(move.tokenId);
        return std::abs(goalRow - token.positionZ) - std::abs(goalRow - move.positionZ);
    };
    auto best = moves.front();
    for (const auto& move : moves) {
        // Strictly greater, so the first of several equal moves wins and play is repeatable.
        if (gain(move) > gain(best)) {
            best = move;
        }
    }
    return best;
}

MoveEntity OnlineMoveWriter::ShufflingMove(const Store::Json& document) {
    const auto match = MatchJsonCodec::FromDocument(document);
    // Walks from the newest record back, skipping the opponent's, to find the mover's own last
    // move.
    for (auto record = match.records.rbegin(); record != match.records.rend(); ++record) {
        if (record->tokenTo->playerId != match.turnPlayerId) {
            continue;
        }
        const auto& from = *record->tokenFrom;
        if (auto back =
                MatchRules::FindLegalMove(match, from.id, false, from.positionX, from.positionZ)) {
            return *back;
        }
        // Only that latest move is tried; if it cannot be undone, a plain move is chosen below.
        break;
    }
    for (const auto& move : MatchRules::LegalMoves(match)) {
        if (!move.isGoal) {
            return move;
        }
    }
    throw std::runtime_error("no square move");
}

}  // namespace Zelbar::Backend::Tests
