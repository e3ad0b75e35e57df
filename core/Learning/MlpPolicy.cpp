/*
 * Checks a stack of fully connected layers and runs it on Eigen vectors. The constructor validates
 * the chain before anything else, so the later code can take the first and last layer and multiply
 * without testing sizes between layers again. Both evaluation methods only form the first layer's
 * weighted sum in its scratch buffer, then share EvaluateFrom for biases, activations and the
 * remaining layers. The buffers belong to the object, so two evaluations of one policy must not
 * overlap in time.
 */
#include "Learning/MlpPolicy.h"

#include <string>
#include <utility>

#include "Learning/AgentActionsEntity.h"
#include "Learning/ModelFormatError.h"
#include "Learning/ZelbarAgent.h"

namespace Zelbar::Learning {

void MlpPolicy::CheckLayers(const std::vector<MlpLayer>& layers) {
    if (layers.empty()) {
        throw ModelFormatError("The model has no layers");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const MlpLayer& layer = layers[i];
        const std::string name = "Layer " + std::to_string(i);
        // A first layer without inputs has to be caught here, as it has no predecessor for the
        // chain test to compare it with.
        if (layer.Weights.rows() == 0 || layer.Weights.cols() == 0) {
            throw ModelFormatError(name + " has an empty weight matrix");
        }
        if (layer.Biases.size() != layer.Weights.rows()) {
            throw ModelFormatError(name + " has " + std::to_string(layer.Biases.size()) +
                                   " biases for " + std::to_string(layer.Weights.rows()) +
                                   " outputs");
        }
        if (i > 0 && layer.Weights.cols() != layers[i - 1].Weights.rows()) {
            throw ModelFormatError(name + " takes " + std::to_string(layer.Weights.cols()) +
                                   " inputs but the layer before gives " +
                                   std::to_string(layers[i - 1].Weights.rows()));
        }
    }
}

namespace {

// Works in place, one coefficient at a time. Tanh goes through array() to be taken per element; a
// value outside the enum would leave the numbers unchanged.
void Activate(Eigen::VectorXf& values, Activation activation) {
    switch (activation) {
        case Activation::Identity:
            return;
        case Activation::Relu:
            values = values.cwiseMax(0.0F);
            return;
        case Activation::Tanh:
            values = values.array().tanh().matrix();
            return;
    }
}

}  // namespace

MlpPolicy::MlpPolicy(std::vector<MlpLayer> layers) : _layers(std::move(layers)) {
    // Checks the member, since the parameter has been moved from by now.
    CheckLayers(_layers);
    for (const MlpLayer& layer : _layers) {
        // Sized but not filled: an evaluation overwrites each buffer before reading it.
        _scratch.emplace_back(layer.Weights.rows());
    }
}

MlpPolicy MlpPolicy::ForGame(std::vector<MlpLayer> layers) {
    // Constructing first means the layers are known to be non-empty and chained when their sizes
    // are read below.
    MlpPolicy policy(std::move(layers));
    if (policy.InputSize() != ZelbarAgent::ObservationSize ||
        policy.OutputSize() != AgentActionsEntity::NumActionIndices) {
        throw ModelFormatError(
            "The game policy maps " + std::to_string(ZelbarAgent::ObservationSize) + " inputs to " +
            std::to_string(AgentActionsEntity::NumActionIndices) + " actions; this model maps " +
            std::to_string(policy.InputSize()) + " to " + std::to_string(policy.OutputSize()));
    }
    return policy;
}

int MlpPolicy::InputSize() const {
    return static_cast<int>(_layers.front().Weights.cols());
}

int MlpPolicy::OutputSize() const {
    return static_cast<int>(_layers.back().Weights.rows());
}

void MlpPolicy::Evaluate(std::span<const float> observation, std::span<float> logits) {
    if (static_cast<int>(observation.size()) != InputSize() ||
        static_cast<int>(logits.size()) != OutputSize()) {
        throw Zelbar::Common::InvalidOperationError(
            "The policy maps " + std::to_string(InputSize()) + " values to " +
            std::to_string(OutputSize()) + "; given " + std::to_string(observation.size()) +
            " and " + std::to_string(logits.size()));
    }
    const Eigen::Map<const Eigen::VectorXf> input(observation.data(), InputSize());
    // noalias writes the product straight into the buffer without a temporary, which is allowed
    // because the target overlaps neither operand.
    _scratch[0].noalias() = _layers[0].Weights * input;
    EvaluateFrom(0, logits);
}

void MlpPolicy::EvaluateOneHot(std::span<const std::uint8_t> groups, int range,
                               std::span<float> out) {
    const auto size = static_cast<std::size_t>(range) * groups.size();
    if (range <= 0 || size != static_cast<std::size_t>(InputSize()) ||
        static_cast<int>(out.size()) != OutputSize()) {
        throw Zelbar::Common::InvalidOperationError(
            "The network maps " + std::to_string(InputSize()) + " values to " +
            std::to_string(OutputSize()) + "; given " + std::to_string(groups.size()) +
            " groups of " + std::to_string(range) + " and " + std::to_string(out.size()));
    }
    const Eigen::MatrixXf& weights = _layers[0].Weights;
    Eigen::VectorXf& first = _scratch[0];
    // The loop below accumulates, so the previous call's sum must be cleared.
    first.setZero();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // A value equal to range would select the next group's first column, or run past the
        // matrix in the last group. Throwing here leaves a partial sum, which the next evaluation
        // overwrites, and out untouched.
        if (groups[g] >= range) {
            throw Zelbar::Common::InvalidOperationError(
                "One-hot group " + std::to_string(g) + " has value " + std::to_string(groups[g]) +
                ", outside 0 .. " + std::to_string(range - 1));
        }
        // With range 3, the groups {2, 1, 0, 2} add columns 2, 4, 6 and 11.
        first += weights.col(static_cast<Eigen::Index>(g) * range + groups[g]);
    }
    EvaluateFrom(0, out);
}

// Layer `first` has its weighted sum in its scratch buffer already.
void MlpPolicy::EvaluateFrom(std::size_t first, std::span<float> out) {
    for (std::size_t i = first; i < _layers.size(); ++i) {
        const MlpLayer& layer = _layers[i];
        Eigen::VectorXf& values = _scratch[i];
        // The starting layer's product is already in place; multiplying again would need a buffer
        // before it.
        if (i > first) {
            values.noalias() = layer.Weights * _scratch[i - 1];
        }
        values += layer.Biases;
        Activate(values, layer.activation);
    }
    Eigen::Map<Eigen::VectorXf>(out.data(), OutputSize()) = _scratch.back();
}

}  // namespace Zelbar::Learning
