#pragma once

#include <Eigen/Dense>
#include <cstdint>
#include <span>
#include <vector>

#include "Learning/Policy.h"

namespace Zelbar::Learning {

enum class Activation : std::uint32_t { Identity = 0, Relu = 1, Tanh = 2 };

// One fully connected layer: outputs = activation(Weights * inputs + Biases).
struct MlpLayer {
    Eigen::MatrixXf Weights;  // rows = outputs, cols = inputs
    Eigen::VectorXf Biases;
    Activation activation = Activation::Identity;
};

// A multi-layer perceptron evaluated on the CPU; the last layer's outputs are the logits.
class MlpPolicy : public Policy {
public:
    // Throws ModelFormatError when the layers are empty or do not chain.
    explicit MlpPolicy(std::vector<MlpLayer> layers);

    // Also requires the game's shape: the observation in, one logit per action out.
    static MlpPolicy ForGame(std::vector<MlpLayer> layers);
    // Throws ModelFormatError unless every layer is non-empty and takes the previous one's
    // outputs.
    static void CheckLayers(const std::vector<MlpLayer>& layers);

    int InputSize() const override;
    int OutputSize() const override;
    void Evaluate(std::span<const float> observation, std::span<float> logits) override;
    // The same for an observation of one-hot groups given by their hot index (group g's value
    // v is input g * range + v): the first layer adds the columns of the hot inputs instead of
    // multiplying the zeros, several times faster for the game's 990 inputs. Throws
    // InvalidOperationError when a value is outside the range or the sizes do not match.
    void EvaluateOneHot(std::span<const std::uint8_t> groups, int range, std::span<float> out);

    const std::vector<MlpLayer>& Layers() const { return _layers; }

private:
    void EvaluateFrom(std::size_t first, std::span<float> out);

    std::vector<MlpLayer> _layers;
    std::vector<Eigen::VectorXf> _scratch;  // one buffer per layer, so evaluation never allocates
};

}  // namespace Zelbar::Learning
