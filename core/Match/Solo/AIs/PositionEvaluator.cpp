/*
 * Turns a position into probabilities for its legal moves and a score for the side to move. Priors
 * and Value both refill the shared cells_ buffer from the given position before running a network,
 * so neither depends on an earlier call, but two calls must not overlap on one evaluator. The
 * constructor checks the network shapes once, and the later code relies on that when it indexes
 * the fixed-size output arrays. Without a value network, Value falls back on the race count, which
 * uses no buffers.
 */
#include "Match/Solo/AIs/PositionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Learning/ModelFormatError.h"
#include "Learning/SelfPlayPosition.h"
#include "Learning/ZelbarAgent.h"

namespace Zelbar::Match::Solo::AIs {

using Learning::ModelFormatError;
using Learning::SelfPlayPosition;

namespace {

// Cell values run up to the empty marker, so the one-hot group needs one slot more than that
// marker's value.
constexpr int CellRange = Position::EmptyCell + 1;

void RequireShape(const Learning::MlpPolicy& network, int outputs, const char* what) {
    if (network.InputSize() != Learning::ZelbarAgent::ObservationSize ||
        network.OutputSize() != outputs) {
        throw ModelFormatError(
            std::string(what) + " maps " + std::to_string(Learning::ZelbarAgent::ObservationSize) +
            " inputs to " + std::to_string(outputs) + " outputs; this one maps " +
            std::to_string(network.InputSize()) + " to " + std::to_string(network.OutputSize()));
    }
}

// Converts to the row-by-row numbering of the network's actions. With width 5, column 2 of row 3
// becomes 2 + 5 * 3 = 17.
int NetworkSquare(const Position& position, int square) {
    const auto& geometry = position.Geometry();
    return geometry.Column[static_cast<std::size_t>(square)] +
           SelfPlayPosition::Width * geometry.Row[static_cast<std::size_t>(square)];
}

// Moves a side's nearest free token needs to enter its goal; 8 when none can move.
int MovesToGoal(const Position& position, int side) {
    // Distance counts rows only and ignores stacks in the way. Side 0 heads for the last row and
    // side 1 for row 0; the extra 1 is the goal entry itself. With depth 6, a side 0 token in row
    // 3 needs 1 + (6 - 1 - 3) = 3 moves.
    const int depth = position.Geometry().Depth;
    int best = 8;
    for (std::uint32_t tokens = position.MovableTokens(side); tokens != 0; tokens &= tokens - 1) {
        const int token = std::countr_zero(tokens);
        const int row = position.Geometry().Row[static_cast<std::size_t>(position.SquareOf(token))];
        best = std::min(best, 1 + (side == 0 ? depth - 1 - row : row));
    }
    return best;
}

int Buried(const Position& position, int side) {
    const std::uint32_t tokens = position.TokensOf(side);
    return std::popcount(tokens) - std::popcount(position.MovableTokens(side));
}

}  // namespace

PositionEvaluator::PositionEvaluator(Learning::MlpPolicy policy,
                                     const std::shared_ptr<const Learning::MlpPolicy>& value)
    : policy_(std::move(policy)) {
    RequireShape(policy_, static_cast<int>(logits_.size()), "The game policy");
    if (value) {
        RequireShape(*value, ValueOutputs, "The value network");
        value_ = std::make_unique<Learning::MlpPolicy>(*value);
    }
}

void PositionEvaluator::Observe(const Position& position) {
    position.Observe(position.SideToMove(), cells_);
}

void PositionEvaluator::Priors(const Position& position, const MoveList& moves,
                               std::span<float> priors) {
    Observe(position);
    policy_.EvaluateOneHot(cells_, CellRange, logits_);
    const int side = position.SideToMove();
    // The network chose among goal entries alone whenever it had one, so its square moves'
    // logits say nothing then.
    const bool goalsOnly = position.PolicyGoalEntries(side) != 0;
    // Both extremes cover only the network's own choices, because the infinite markers are skipped
    // below.
    float highest = -INFINITY;
    float lowest = INFINITY;
    for (int i = 0; i < moves.Size(); ++i) {
        const Move& move = moves[i];
        const int from = NetworkSquare(position, position.SquareOf(move.Token));
        const int action = move.IsGoal ? SelfPlayPosition::GoalAction(side, from)
                                       : SelfPlayPosition::SquareAction(
                                             side, from, NetworkSquare(position, move.Square));
        float& logit = priors[static_cast<std::size_t>(i)];
        // Minus infinity marks a move the network has no action for, or one of the kind it was not
        // choosing among; the second loop replaces it with the lowest real logit.
        logit = action >= 0 && move.IsGoal == goalsOnly ? logits_[static_cast<std::size_t>(action)]
                                                        : -INFINITY;
        if (std::isfinite(logit)) {
            highest = std::max(highest, logit);
            lowest = std::min(lowest, logit);
        }
    }
    // Without this, the subtraction below would work on infinities. With zeros each move weighs
    // exp(0) = 1, so four moves get 0.25 each.
    if (!std::isfinite(highest)) {
        highest = lowest = 0;  // none of the network's choices: all alike
    }
    // A move outside the network's choices gets the weight of its least likely one.
    float total = 0;
    for (int i = 0; i < moves.Size(); ++i) {
        float& prior = priors[static_cast<std::size_t>(i)];
        // Subtracting the highest logit keeps each exponent at or below zero, so exp cannot
        // overflow and the total is at least 1. Logits 2 and 0 plus one marked move weigh 1, 0.135
        // and 0.135, giving about 0.79, 0.11 and 0.11.
        prior = std::exp((std::isfinite(prior) ? prior : lowest) - highest);
        total += prior;
    }
    for (int i = 0; i < moves.Size(); ++i) {
        priors[static_cast<std::size_t>(i)] /= total;
    }
}

float PositionEvaluator::Value(const Position& position) {
    if (!value_) {
        return RaceValue(position);
    }
    Observe(position);
    std::array<float, ValueOutputs> wdl{};
    value_->EvaluateOneHot(cells_, CellRange, wdl);
    // The same shift as in Priors; it cancels out in the quotient. Logits 1, 0, 0 give (1 - 0.368)
    // / 1.736, about 0.36.
    const float highest = *std::max_element(wdl.begin(), wdl.end());
    const float win = std::exp(wdl[0] - highest);
    const float draw = std::exp(wdl[1] - highest);
    const float loss = std::exp(wdl[2] - highest);
    return (win - loss) / (win + draw + loss);
}

float PositionEvaluator::RaceValue(const Position& position) {
    const int side = position.SideToMove();
    // The side to move is half a move ahead in the race.
    const float lead =
        static_cast<float>(MovesToGoal(position, 1 - side) - MovesToGoal(position, side)) + 0.5F;
    const float buried = static_cast<float>(Buried(position, 1 - side) - Buried(position, side));
    // A buried token counts for less than half a move, and tanh keeps the score within the range
    // of the network's. Needing 2 moves against 4, with one more enemy token buried, gives
    // tanh(0.4 * 2.5 + 0.15), about 0.82.
    return std::tanh(0.4F * lead + 0.15F * buried);
}

}  // namespace Zelbar::Match::Solo::AIs
