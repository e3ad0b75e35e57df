/*
 * Runs one match from set-up to result. Both bots receive the new match before the loop, which
 * then asks the side to move for a move, applies it to the one local match and tallies moves and
 * thinking time. The loop ends when the match is over, the move cap is reached or the side to move
 * has no legal move.
 */
#include "Play/MatchRunner.h"

#include <chrono>

#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"

namespace Zelbar::Play {

GameResult MatchRunner::Play(Bot& white, Bot& black, const Observer& afterMove) const {
    auto match = Match::MatchFactory::NewMatch(
        {.boardType = boardType_, .firstPlayerId = "white", .secondPlayerId = "black"});
    white.StartMatch(match, "white");
    black.StartMatch(match, "black");
    GameResult result;
    while (!match.IsOver()) {
        // The cap is tested before a move is asked for: with maxMoves_ 3, three moves are played,
        // and a match that is over by the third keeps its own reason.
        if (result.moves >= maxMoves_) {
            result.reason = "capped";
            break;
        }
        if (Match::MatchRules::LegalMoves(match).empty()) {
            // There is no passing: the side without a move waits until its clock runs out.
            result.winner = match.GetOpponentId(match.turnPlayerId);
            result.reason = "timeUp";
            break;
        }
        Bot& mover = match.turnPlayerId == "white" ? white : black;
        const auto started = std::chrono::steady_clock::now();
        const auto move = mover.ChooseMove(match);
        result.milliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        const auto outcome = Match::MatchRules::ApplyMove(match, move);
        ++result.moves;
        // The default observer is empty, and calling an empty std::function throws.
        if (afterMove) {
            afterMove(match, move);
        }
        switch (outcome) {
            case Match::MoveOutcome::Repetition:
                result.reason = "repetition";
                break;
            case Match::MoveOutcome::Goal:
                result.reason = "goal";
                break;
            case Match::MoveOutcome::PerfectGame:
                result.reason = "perfectGame";
                break;
            case Match::MoveOutcome::TurnPassed:
                break;
        }
    }
    // When the match holds no winner, the one set for timeUp above stays.
    if (match.winner) {
        result.winner = match.winner;
    }
    result.fallbacks = white.Fallbacks() + black.Fallbacks();
    return result;
}

}  // namespace Zelbar::Play
