/*
 * Chooses moves and turns them into document updates with the game's own rules code, so the tests
 * do not keep a second copy of the rules. Each call decodes the stored document anew and keeps no
 * state, so a choice depends only on the document and, for LastingMove, the seed.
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

// Looks only at whether the keys are present; a winner of null would count as an end too.
bool OnlineMoveWriter::EndsMatch(const Store::Json& update) {
    return update.contains("winner") || update.contains("isRepetition");
}

MoveEntity OnlineMoveWriter::RacingMove(const Store::Json& document) {
    const auto match = MatchJsonCodec::FromDocument(document);
    const auto moves = MatchRules::LegalMoves(match);
    // Needed before moves.front() below, which is undefined on an empty list.
    if (moves.empty()) {
        throw std::runtime_error("no legal move");
    }
    const int goalRow = match.GoalRowOf(match.turnPlayerId);
    // Counts the rows by which a move shortens the way to the goal. With the goal at row 5, going
    // from row 1 to row 3 gives 4 - 2 = 2, and going back to row 0 gives 4 - 5 = -1. The 1000 puts
    // a goal entry ahead of such gains.
    const auto gain = [&](const MoveEntity& move) {
        if (move.isGoal) {
            return 1000;
        }
        const auto& token = *match.tokens.At(move.tokenId);
        return std::abs(goalRow - token.positionZ) - std::abs(goalRow - move.positionZ);
    };
    auto best = moves.front();
    for (const auto& move : moves) {
        // The strict comparison keeps the first of equal moves, so the same document gives the
        // same choice.
        if (gain(move) > gain(best)) {
            best = move;
        }
    }
    return best;
}

MoveEntity OnlineMoveWriter::ShufflingMove(const Store::Json& document) {
    const auto match = MatchJsonCodec::FromDocument(document);
    // Walks back from the newest record to the mover's latest one.
    for (auto record = match.records.rbegin(); record != match.records.rend(); ++record) {
        if (record->tokenTo->playerId != match.turnPlayerId) {
            continue;
        }
        const auto& from = *record->tokenFrom;
        if (auto back =
                MatchRules::FindLegalMove(match, from.id, false, from.positionX, from.positionZ)) {
            return *back;
        }
        // Older records are not tried: if the latest move cannot be undone, the fallback below
        // decides.
        break;
    }
    for (const auto& move : MatchRules::LegalMoves(match)) {
        if (!move.isGoal) {
            return move;
        }
    }
    throw std::runtime_error("no square move");
}

std::optional<MoveEntity> OnlineMoveWriter::LastingMove(const Store::Json& document, int seed) {
    const auto match = MatchJsonCodec::FromDocument(document);
    const auto moves = MatchRules::LegalMoves(match);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The seed sets the starting point and the loop goes once round the list: seed 3 with 10
        // moves starts at 21 % 10 = 1 and ends at 0. With no moves the loop body, and so the
        // modulo, is not reached.
        const auto& move = moves[(static_cast<std::size_t>(seed) * 7 + i) % moves.size()];
        // A repetition shows only in the finished update, so one is built for trial and thrown
        // away; 1.0F merely fills in the clock.
        if (!move.isGoal &&
            !EndsMatch(Match::Online::MoveUpdate::For(match, move, 1.0F).ToUpdateMap())) {
            return move;
        }
    }
    return std::nullopt;
}

Store::Json OnlineMoveWriter::Widened(Store::Json update) {
    if (update.is_structured()) {
        // Goes down through objects and arrays alike. Integers, strings and null come back
        // unchanged, while 0.1 becomes 0.10000000149011612.
        for (auto& member : update) {
            member = Widened(member);
        }
    } else if (update.is_number_float()) {
        update = static_cast<double>(static_cast<float>(update.get<double>()));
    }
    return update;
}

}  // namespace Zelbar::Backend::Tests
