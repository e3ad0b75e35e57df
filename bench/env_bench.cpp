#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "Learning/SelfPlayEnvironment.h"

namespace {

using Zelbar::Learning::SelfPlayEnvironment;
using Zelbar::Learning::SelfPlayPosition;

// A cheap generator, so the figure measures the environment rather than the random numbers.
struct SplitMix {
    std::uint64_t state;
    std::uint32_t Below(std::uint32_t n) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>(((z ^ (z >> 31)) >> 32) * n >> 32);
    }
};

// One masked step: the legal actions of the agent to move, a random one of them, the move with
// its rewards, and a restart when the episode ends.
void BM_MaskedRandomStep(benchmark::State& state) {
    SelfPlayEnvironment environment;
    SplitMix random{1};
    for (auto _ : state) {
        const auto legal = environment.LegalActions();
        environment.Step(legal[random.Below(static_cast<std::uint32_t>(legal.size()))]);
        if (environment.IsEpisodeOver()) {
            environment.Restart();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MaskedRandomStep);

// The same with the observation the network is fed at every step.
void BM_ObservedRandomStep(benchmark::State& state) {
    SelfPlayEnvironment environment;
    SplitMix random{1};
    std::array<std::uint8_t, SelfPlayPosition::NumCells> cells{};
    for (auto _ : state) {
        environment.Observe(cells);
        benchmark::DoNotOptimize(cells);
        const auto legal = environment.LegalActions();
        environment.Step(legal[random.Below(static_cast<std::uint32_t>(legal.size()))]);
        if (environment.IsEpisodeOver()) {
            environment.Restart();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ObservedRandomStep);

}  // namespace
