/*
 * Builds the network that training adjusts and converts it into the layers the game evaluates.
 * CellCodes turns raw observations into embedding indices, forward maps these to action logits and
 * a value, and ExportLayers copies the weights out through ExportLayer. The constructor's
 * registration order matters beyond setup, because CopyFrom pairs parameters by position.
 */
#include "PolicyNetwork.h"

namespace Zelbar::Trainer {

Learning::MlpLayer ExportLayer(const torch::Tensor& weights, const torch::Tensor& biases,
                               Learning::Activation activation) {
    // The input weights arrive as a transposed view, whose memory is not in row order.
    // contiguous() lays them out row by row, which the index below relies on: with 3 columns,
    // element (1, 2) is data[5].
    const torch::Tensor w = weights.detach().to(torch::kFloat32).contiguous();
    const torch::Tensor b = biases.detach().to(torch::kFloat32).contiguous();
    Learning::MlpLayer layer;
    layer.Weights.resize(w.size(0), w.size(1));
    const float* data = w.data_ptr<float>();
    for (Eigen::Index r = 0; r < layer.Weights.rows(); ++r) {
        for (Eigen::Index c = 0; c < layer.Weights.cols(); ++c) {
            layer.Weights(r, c) = data[r * layer.Weights.cols() + c];
        }
    }
    layer.Biases = Eigen::Map<const Eigen::VectorXf>(b.data_ptr<float>(), b.size(0));
    layer.activation = activation;
    return layer;
}

// hiddenSizes must not be empty. Sizes {256, 128} give an input layer of 256, one hidden layer
// from 256 to 128 and two heads on 128; a single size leaves _hidden empty.
PolicyNetworkImpl::PolicyNetworkImpl(const std::vector<int>& hiddenSizes)
    : _hiddenSizes(hiddenSizes) {
    const int first = hiddenSizes.front();
    _input = register_module(
        "input", torch::nn::EmbeddingBag(
                     torch::nn::EmbeddingBagOptions(NumInputs, first).mode(torch::kSum)));
    // A dense layer's usual initial scale for 90 active inputs.
    torch::nn::init::uniform_(_input->weight, -1.0 / std::sqrt(NumCells),
                              1.0 / std::sqrt(NumCells));
    _inputBias = register_parameter("input_bias", torch::zeros({first}));
    _hidden = register_module("hidden", torch::nn::ModuleList());
    for (std::size_t i = 1; i < hiddenSizes.size(); ++i) {
        _hidden->push_back(torch::nn::Linear(hiddenSizes[i - 1], hiddenSizes[i]));
    }
    _policy = register_module("policy", torch::nn::Linear(hiddenSizes.back(), NumActions));
    _value = register_module("value", torch::nn::Linear(hiddenSizes.back(), 1));
    // Small initial logits keep the first policy close to uniform over the legal moves.
    torch::NoGradGuard noGrad;
    // These in-place changes to trainable parameters need the guard above, since autograd rejects
    // them otherwise.
    _policy->weight.mul_(0.01);
    _policy->bias.zero_();
}

PolicyNetworkImpl::Output PolicyNetworkImpl::forward(const torch::Tensor& codes) {
    torch::Tensor x = torch::relu(_input->forward(codes) + _inputBias);
    for (const auto& layer : *_hidden) {
        x = torch::relu(layer->as<torch::nn::Linear>()->forward(x));
    }
    // Only dimension 1 is squeezed, so a batch of one keeps its batch dimension.
    return {_policy->forward(x), _value->forward(x).squeeze(1)};
}

std::vector<Learning::MlpLayer> PolicyNetworkImpl::ExportLayers() const {
    std::vector<Learning::MlpLayer> layers;
    // The embedding holds one row per input, [990, first], while a model layer wants [outputs,
    // inputs], hence the transpose. The value head is not exported.
    layers.push_back(ExportLayer(_input->weight.t(), _inputBias, Learning::Activation::Relu));
    for (const auto& module : *_hidden) {
        const auto* linear = module->as<torch::nn::Linear>();
        layers.push_back(ExportLayer(linear->weight, linear->bias, Learning::Activation::Relu));
    }
    layers.push_back(ExportLayer(_policy->weight, _policy->bias, Learning::Activation::Identity));
    return layers;
}

void PolicyNetworkImpl::CopyFrom(const PolicyNetworkImpl& other) {
    torch::NoGradGuard noGrad;
    const auto source = other.parameters();
    auto target = parameters();
    for (std::size_t i = 0; i < target.size(); ++i) {
        target[i].copy_(source[i]);
    }
}

// Cell 2 holding 4 becomes 2 * 11 + 4 = 26. A value above 10 would run into the next cell's codes.
// The input must hold batch * 90 bytes, one observation after another.
torch::Tensor CellCodes(const std::uint8_t* cells, std::int64_t batch) {
    torch::Tensor codes = torch::empty({batch, PolicyNetworkImpl::NumCells}, torch::kInt64);
    std::int64_t* out = codes.data_ptr<std::int64_t>();
    for (std::int64_t i = 0; i < batch * PolicyNetworkImpl::NumCells; ++i) {
        out[i] = (i % PolicyNetworkImpl::NumCells) * PolicyNetworkImpl::CellRange + cells[i];
    }
    return codes;
}

}  // namespace Zelbar::Trainer
