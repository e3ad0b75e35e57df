/*
 * Measures a policy network of the game's size, first on its own and then inside a bot's whole
 * decision. Both benchmarks build it through GamePolicy from seeded random weights, so runs
 * compare the same work although the chosen moves carry no meaning. Setup stays ahead of the timed
 * loops.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Learning/AgentRuntime.h"
#include "Learning/MlpPolicy.h"
#include "Learning/ZelbarAgent.h"
#include "Match/MatchFactory.h"
#include "Match/Solo/AIs/Normal.h"

namespace {

using Zelbar::Learning::Activation;
using Zelbar::Learning::MlpLayer;
using Zelbar::Learning::MlpPolicy;

// Weights has a row per output and a column per input, so one layer's rows must equal the next
// layer's cols.
MlpLayer RandomLayer(int rows, int cols, Activation activation, std::mt19937& random) {
    std::normal_distribution<float> weight(0.0F, 0.05F);
    MlpLayer layer;
    layer.Weights = Eigen::MatrixXf::NullaryExpr(rows, cols, [&] { return weight(random); });
    layer.Biases = Eigen::VectorXf::NullaryExpr(rows, [&] { return weight(random); });
    layer.activation = activation;
    return layer;
}

std::shared_ptr<MlpPolicy> GamePolicy(int hidden) {
    std::mt19937 random(1);
    // A braced list is evaluated left to right, so the layers draw from the shared generator in a
    // fixed order.
    return std::make_shared<MlpPolicy>(
        std::vector<MlpLayer>{RandomLayer(hidden, 990, Activation::Relu, random),
                              RandomLayer(hidden, hidden, Activation::Relu, random),
                              RandomLayer(188, hidden, Activation::Identity, random)});
}

// The game's shape: 90 one-hot groups of 11 in, one logit per action out.
void BM_MlpForward(benchmark::State& state) {
    const auto policy = GamePolicy(static_cast<int>(state.range(0)));
    std::vector<float> observation(990, 0.0F);
    for (std::size_t group = 0; group < 90; ++group) {
        // Group 12, for example, sets input 12 * 11 + 1 = 133.
        observation[group * 11 + group % 11] = 1.0F;
    }
    std::vector<float> logits(188);
    for (auto _ : state) {
        policy->Evaluate(observation, logits);
        benchmark::DoNotOptimize(logits.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MlpForward)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

// A whole turn of the Normal opponent: observation, mask, forward pass, decoding.
void BM_NormalDecision(benchmark::State& state) {
    // Declared before the objects that are handed its address, so it is destroyed after them.
    Zelbar::Learning::AgentRuntime runtime(GamePolicy(256));
    Zelbar::Learning::ZelbarAgent agent(&runtime);
    Zelbar::Match::Solo::AIs::Normal normal(5, 6, "white", "black", "white", &agent);
    int moves = 0;
    normal.Behavior.Subscribe([&](const auto&) { ++moves; });
    const auto match = Zelbar::Match::MatchFactory::NewMatch({"5x6", "white", "black"});
    // The match is never advanced, so each pass decides on the opening again.
    for (auto _ : state) {
        normal.MoveTokenRequest(match.tokens, match.TokensMap());
        normal.MakeDecision();
        runtime.Step();
    }
    benchmark::DoNotOptimize(moves);
}
BENCHMARK(BM_NormalDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
