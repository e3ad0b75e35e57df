#pragma once

#include <torch/torch.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "PolicyNetwork.h"

namespace Zelbar::Trainer {

// Where a run stands, beside its networks.
struct TrainingState {
    std::int64_t steps = 0, episodes = 0, iteration = 0;
    std::size_t nextSnapshot = 0;
    double bestEasyScore = -1;
};

// A run's checkpoint/ folder: the network, the optimizer, the opponent snapshots and the state.
// A new checkpoint replaces the old one only once it is completely written.
class Checkpoint {
public:
    explicit Checkpoint(std::filesystem::path runDirectory);

    void Save(PolicyNetwork& network, torch::optim::Optimizer& optimizer,
              std::vector<PolicyNetwork>& snapshots, const TrainingState& state) const;
    // Loads into the given network and optimizer, and snapshots of the given hidden sizes;
    // false (nothing changed) when the run has no checkpoint yet.
    bool Load(PolicyNetwork& network, torch::optim::Optimizer& optimizer,
              std::vector<PolicyNetwork>& snapshots, const std::vector<int>& hiddenSizes,
              TrainingState& state) const;

private:
    std::filesystem::path _runDirectory;
};

}  // namespace Zelbar::Trainer
