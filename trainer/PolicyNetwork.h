#pragma once

#include <torch/torch.h>

#include <vector>

#include "Learning/MlpPolicy.h"

namespace Zelbar::Trainer {

// The policy and value network. The observation arrives as its 90 cell codes (cell * 11 +
// value); the first layer sums one weight column per cell, which is exactly a linear layer on
// the 990-value one-hot vector, so the export is the plain MLP the game evaluates.
class PolicyNetworkImpl : public torch::nn::Module {
public:
    static constexpr int NumCells = 90;
    static constexpr int CellRange = 11;
    static constexpr int NumInputs = NumCells * CellRange;
    static constexpr int NumActions = 188;

    explicit PolicyNetworkImpl(const std::vector<int>& hiddenSizes);

    struct Output {
        torch::Tensor logits;  // [batch, 188]
        torch::Tensor value;   // [batch]
    };
    // codes: [batch, 90] int64, each cell * 11 + value.
    Output forward(const torch::Tensor& codes);

    // The policy part as the game's model layers: ReLU hidden layers, identity logits.
    std::vector<Learning::MlpLayer> ExportLayers() const;
    // Copies every parameter of another network of the same shape.
    void CopyFrom(const PolicyNetworkImpl& other);

    const std::vector<int>& HiddenSizes() const { return _hiddenSizes; }

private:
    std::vector<int> _hiddenSizes;
    torch::nn::EmbeddingBag _input{nullptr};
    torch::Tensor _inputBias;
    torch::nn::ModuleList _hidden;
    torch::nn::Linear _policy{nullptr};
    torch::nn::Linear _value{nullptr};
};
TORCH_MODULE(PolicyNetwork);

// A trained layer as the game's model layer (weights [outputs, inputs]).
Learning::MlpLayer ExportLayer(const torch::Tensor& weights, const torch::Tensor& biases,
                               Learning::Activation activation);

// Cell codes of a batch of observations (cells hold 0 .. 10 each).
torch::Tensor CellCodes(const std::uint8_t* cells, std::int64_t batch);

}  // namespace Zelbar::Trainer
