#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "Learning/MlpPolicy.h"
#include "Match/Position.h"

namespace Zelbar::Match::Solo::AIs {

// What guides the Hard search on the 5x6 board: the shipped policy's probabilities of the
// legal moves, and an estimate of who wins. The estimate is the value network's (its three
// outputs: win, draw and loss logits for the side to move) when there is one, else a race
// count: how many moves each side's nearest free token needs to enter its goal, and how many
// of each side's tokens are buried. Owns copies of the networks: one evaluator per thread.
class PositionEvaluator {
public:
    static constexpr int ValueOutputs = 3;

    // Throws ModelFormatError when the policy or the value network has the wrong shape.
    explicit PositionEvaluator(Learning::MlpPolicy policy,
                               const std::shared_ptr<const Learning::MlpPolicy>& value = nullptr);

    // priors[i] for moves[i] as the side to move's policy gives them; they sum to 1.
    void Priors(const Position& position, const MoveList& moves, std::span<float> priors);
    // The expected result for the side to move, in [-1, 1]: 1 a win, 0 a draw.
    float Value(const Position& position);
    static float RaceValue(const Position& position);
    bool HasValueNetwork() const { return value_ != nullptr; }

private:
    void Observe(const Position& position);

    Learning::MlpPolicy policy_;
    std::unique_ptr<Learning::MlpPolicy> value_;
    std::array<std::uint8_t, 90> cells_{};
    std::array<float, 188> logits_{};
};

}  // namespace Zelbar::Match::Solo::AIs
