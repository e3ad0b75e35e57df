/*
 * Turns an observation into logits by running it through a chain of dense layers. The constructor
 * checks the chain and then sizes one scratch vector per layer; Evaluate relies on both and itself
 * checks only the sizes of the caller's two spans. Each later layer reads the scratch vector of
 * the one before, and the last vector is copied out. ForGame builds a policy the same way, then
 * tests the outer shape, which CheckLayers leaves open.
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
        if (layer.Weights.rows() == 0 || layer.Weights.cols() == 0) {
            throw ModelFormatError(name + " has an empty weight matrix");
        }
        if (layer.Biases.size() != layer.Weights.rows()) {
            throw ModelFormatError(name + " has " + std::to_string(layer.Biases.size()) +
                                   " biases for " + std::to_string(layer.Weights.rows()) +
                                   " outputs");
        }
        // Layer 0 has no predecessor, so its column count is free and becomes InputSize. A later
        // layer's columns must equal the rows before it: after a 2x3 layer, another 2x3 layer
        // fails because 3 is not 2.
        if (i > 0 && layer.Weights.cols() != layers[i - 1].Weights.rows()) {
            throw ModelFormatError(name + " takes " + std::to_string(layer.Weights.cols()) +
                                   " inputs but the layer before gives " +
                                   std::to_string(layers[i - 1].Weights.rows()));
        }
    }
}

namespace {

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
    // Reads the member, since the parameter has been moved from. Must run before front() or back()
    // is called on the layers, which needs a non-empty list.
    CheckLayers(_layers);
    for (const MlpLayer& layer : _layers) {
        _scratch.emplace_back(layer.Weights.rows());
    }
}

MlpPolicy MlpPolicy::ForGame(std::vector<MlpLayer> layers) {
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
    // Views the caller's memory without copying. The map does not check the span's length, so the
    // size test above has to come first.
    const Eigen::Map<const Eigen::VectorXf> input(observation.data(), InputSize());
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const MlpLayer& layer = _layers[i];
        Eigen::VectorXf& out = _scratch[i];
        if (i == 0) {
            // noalias writes the product straight into out without a temporary, which is correct
            // only because out shares no storage with the operands.
            out.noalias() = layer.Weights * input;
        } else {
            out.noalias() = layer.Weights * _scratch[i - 1];
        }
        out += layer.Biases;
        Activate(out, layer.activation);
    }
    Eigen::Map<Eigen::VectorXf>(logits.data(), OutputSize()) = _scratch.back();
}

}  // namespace Zelbar::Learning
