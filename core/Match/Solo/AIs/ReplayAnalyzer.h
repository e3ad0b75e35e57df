#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Match/MatchEntity.h"
#include "Match/Position.h"
#include "Match/Solo/AIs/PositionEvaluator.h"

namespace Zelbar::Match::Solo::AIs {

// The engine's move of one position: which token (its place in the match's tokens) goes where.
struct PreferredMove {
    int Token = 0;
    int Column = 0;
    int Row = 0;
    bool IsGoal = false;
};

// What the engine thinks of one position of a replay.
struct PositionJudgement {
    // The expected result for the player, in [-1, 1]: 1 a win, 0 a draw.
    float Value = 0.0F;
    // None once the match is decided on the board.
    std::optional<PreferredMove> Preferred;
};

// Judges the positions of a finished match for one of its players: the value network's
// estimate (a decided board counts as won, drawn or lost) and the policy's likeliest legal
// move. One analyzer per thread: it owns its evaluator.
class ReplayAnalyzer {
public:
    explicit ReplayAnalyzer(PositionEvaluator evaluator) : evaluator_(std::move(evaluator)) {}

    // The starting position of a rewound match and the one after each recorded move, as many
    // as the records allow (a record that is no legal move ends the list). Throws what
    // Position::BoardOf throws.
    static std::vector<Position> Positions(const MatchEntity& rewound);
    // Side 0 or 1 of the player in the match.
    static int SideOf(const MatchEntity& match, const std::string& playerId);

    PositionJudgement Judge(const Position& position, int side);

private:
    PositionEvaluator evaluator_;
};

}  // namespace Zelbar::Match::Solo::AIs
