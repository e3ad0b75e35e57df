#pragma once

#include <torch/torch.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "EasyOpponent.h"
#include "Learning/SelfPlayEnvironment.h"
#include "Learning/TrainingStatistics.h"
#include "PolicyNetwork.h"
#include "TrainerConfig.h"

namespace Zelbar::Trainer {

// The finished decisions of one rollout, ready for the update.
struct Batch {
    torch::Tensor codes, masks, actions, logProbabilities, advantages, returns;
    std::int64_t size = 0;
};

// Plays the self-play boards: each board gets an opponent (the policy itself, an earlier
// snapshot or the Easy rules), all boards move together in batches per network, and the
// learners' decisions are gathered with their advantages (GAE).
class RolloutCollector {
public:
    // network and snapshots are the trainer's own and must outlive the collector.
    RolloutCollector(const TrainerConfig& config, PolicyNetwork& network,
                     const std::vector<PolicyNetwork>& snapshots);
    ~RolloutCollector();
    RolloutCollector(const RolloutCollector&) = delete;
    RolloutCollector& operator=(const RolloutCollector&) = delete;

    // Plays until at least samples learner decisions are complete, then hands them over.
    Batch Collect(std::int64_t samples);
    // Draws the opponents of later episodes from a fresh generator (on resuming a run).
    void Reseed(std::uint64_t seed) { _random.seed(seed); }

    // The figures of the episodes finished since ResetFigures.
    struct Figures {
        double rewardSum = 0;
        std::int64_t rewardCount = 0;
        std::int64_t movesInEpisodes = 0;  // the moves of the finished episodes
        std::int64_t easyGames = 0, easyWins = 0;
    };
    const Figures& RecentFigures() const { return _figures; }
    const Learning::TrainingStatistics& Statistics() const { return _statistics; }
    void ResetFigures();

    std::int64_t steps = 0, episodes = 0;

private:
    struct Step;
    struct Board;

    void AssignOpponent(Board& board);
    // The network that moves for an opponent (a shared handle, not a copy of the weights).
    PolicyNetwork NetworkOf(int opponent) const;
    std::int64_t Tick();
    std::int64_t MoveGroup(PolicyNetwork& policy, const std::vector<std::size_t>& members);
    std::int64_t Play(Board& board, const std::uint8_t* cells, const float* logits, float value);
    std::int64_t PlayEasy(Board& board);
    static std::int64_t Complete(std::vector<Step>& trajectory, float reward, bool done);
    std::int64_t FinishEpisode(Board& board);
    Batch TakeBatch();

    const TrainerConfig& _config;
    PolicyNetwork& _network;
    const std::vector<PolicyNetwork>& _snapshots;
    std::vector<std::unique_ptr<Board>> _boards;
    Learning::TrainingStatistics _statistics;
    std::mt19937_64 _random;
    EasyOpponent _easy;
    Figures _figures;
};

}  // namespace Zelbar::Trainer
