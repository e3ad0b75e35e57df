#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Learning/MlpPolicy.h"

namespace {

using Zelbar::Learning::Activation;
using Zelbar::Learning::MlpLayer;
using Zelbar::Learning::MlpPolicy;

MlpLayer RandomLayer(int rows, int cols, Activation activation, std::mt19937& random) {
    std::normal_distribution<float> weight(0.0F, 0.05F);
    MlpLayer layer;
    layer.Weights = Eigen::MatrixXf::NullaryExpr(rows, cols, [&] { return weight(random); });
    layer.Biases = Eigen::VectorXf::NullaryExpr(rows, [&] { return weight(random); });
    layer.activation = activation;
    return layer;
}

// The game's shape: 90 one-hot groups of 11 in, one logit per action out.
void BM_MlpForward(benchmark::State& state) {
    const int hidden = static_cast<int>(state.range(0));
    std::mt19937 random(1);
    MlpPolicy policy({RandomLayer(hidden, 990, Activation::Relu, random),
                      RandomLayer(hidden, hidden, Activation::Relu, random),
                      RandomLayer(188, hidden, Activation::Identity, random)});
    std::vector<float> observation(990, 0.0F);
    for (std::size_t group = 0; group < 90; ++group) {
        observation[group * 11 + group % 11] = 1.0F;
    }
    std::vector<float> logits(188);
    for (auto _ : state) {
        policy.Evaluate(observation, logits);
        benchmark::DoNotOptimize(logits.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MlpForward)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
