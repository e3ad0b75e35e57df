#pragma once

#include <torch/torch.h>

#include "PolicyNetwork.h"
#include "RolloutCollector.h"
#include "TrainerConfig.h"

namespace Zelbar::Trainer {

// Means over the minibatches of one update.
struct UpdateFigures {
    double policyLoss = 0, valueLoss = 0, entropy = 0, approxKl = 0;
};

// The clipped PPO objective with a value loss and an entropy bonus, over the configured epochs
// of shuffled minibatches of one rollout.
UpdateFigures PpoUpdate(const TrainerConfig& config, PolicyNetwork& network,
                        torch::optim::Optimizer& optimizer, const Batch& batch);

}  // namespace Zelbar::Trainer
