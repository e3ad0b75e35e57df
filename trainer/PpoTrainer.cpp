/*
 * Runs the training loop and keeps its state on disk. Impl owns the network, optimizer, past
 * snapshots, checkpoint and rollout collector, and the constructor resumes from a checkpoint if
 * one loads. Run then repeats the same steps: collect samples, update the network, and at their
 * intervals take a snapshot, play a quick evaluation and save. The step and episode counters live
 * in the collector while training and are copied to and from the saved state. A row of figures
 * goes to the log and the progress display after each iteration.
 */
#include "PpoTrainer.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "Checkpoint.h"
#include "Evaluation.h"
#include "Learning/MlpModelFile.h"
#include "PolicyNetwork.h"
#include "PpoUpdate.h"
#include "ProgressReporter.h"
#include "RolloutCollector.h"
#include "TrainingLog.h"

namespace Zelbar::Trainer {

namespace fs = std::filesystem;
using Learning::TrainingStatistics;

namespace {

// Debian's OpenBLAS keeps a pool of its own threads, one per core unless told otherwise, beside
// libtorch's; on a shared machine both must keep to the configured count.
void LimitThreads(int threads) {
    // This sets libtorch's own count. The OpenBLAS function is looked up at run time, so the
    // program links without it, and nothing more happens when the symbol is absent.
    torch::set_num_threads(threads);
    using SetThreads = void (*)(int);
    if (const auto set =
            reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"))) {
        set(threads);
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

// rollouts is declared last and therefore destroyed first, before the config, network and
// snapshots it was constructed with.
struct PpoTrainer::Impl {
    TrainerConfig config;
    fs::path directory;
    PolicyNetwork network;
    std::unique_ptr<torch::optim::Adam> optimizer;
    std::vector<PolicyNetwork> snapshots;
    TrainingState state;
    Checkpoint checkpoint;
    std::unique_ptr<RolloutCollector> rollouts;

    Impl(const TrainerConfig& c, const fs::path& d)
        : config(c), directory(d), network(nullptr), checkpoint(d) {
        LimitThreads(c.threads);
        // The network starts as an empty holder and is created only after seeding, so its initial
        // weights follow from the configured seed. The optimizer comes next because it takes the
        // network's parameters, and the collector gets the member config rather than the
        // constructor's argument.
        torch::manual_seed(static_cast<std::uint64_t>(c.seed));
        network = PolicyNetwork(c.hiddenSizes);
        optimizer = std::make_unique<torch::optim::Adam>(
            network->parameters(), torch::optim::AdamOptions(c.learningRate).eps(1e-5));
        rollouts = std::make_unique<RolloutCollector>(config, network, snapshots);
    }

    // Keeps the latest snapshotWindow networks as a ring. Copying a PolicyNetwork holder would
    // share its weights, so a new network is built and filled; otherwise later updates would
    // change the snapshot too.
    void TakeSnapshot() {
        PolicyNetwork copy(config.hiddenSizes);
        copy->CopyFrom(*network);
        if (static_cast<int>(snapshots.size()) < config.snapshotWindow) {
            snapshots.push_back(copy);
        } else {
            // With a full window of 3 and nextSnapshot at 2, slot 2 is replaced and the index
            // wraps to (2 + 1) % 3 = 0, the oldest one left.
            snapshots[state.nextSnapshot] = copy;
            state.nextSnapshot = (state.nextSnapshot + 1) % snapshots.size();
        }
    }

    void SaveCheckpoint() {
        // The collector has the current counters, so they must be copied into the state before it
        // is saved.
        state.steps = rollouts->steps;
        state.episodes = rollouts->episodes;
        checkpoint.Save(network, *optimizer, snapshots, state);
    }

    bool LoadCheckpoint() {
        if (!checkpoint.Load(network, *optimizer, snapshots, config.hiddenSizes, state)) {
            return false;
        }
        // Puts the counters back where Run reads them. The new seed includes the iteration: a run
        // with seed 1 resumed at iteration 500 reseeds with 501, not with its starting seed again.
        rollouts->steps = state.steps;
        rollouts->episodes = state.episodes;
        rollouts->Reseed(config.seed + static_cast<std::uint64_t>(state.iteration));
        return true;
    }

    void Export(const fs::path& path) const {
        Learning::MlpModelFile::WriteFile(path.string(), network->ExportLayers());
    }

    // A few games against Easy with the exported policy; the best one so far is kept.
    double QuickEvaluation() {
        // EasyScore loads the policy from a path, so the current weights are written out first.
        const fs::path model = directory / "model.zmlp";
        Export(model);
        // evaluationGames covers both colours, while EasyScore takes games per colour: 20 becomes
        // 10 with each, and 1 still becomes 1 with each.
        const double score =
            EasyScore(model.string(), std::max(1, config.evaluationGames / 2), config.threads,
                      config.seed + static_cast<std::uint64_t>(state.iteration));
        // A tie replaces the best model, so among equal scores the latest export is kept.
        if (score >= state.bestEasyScore) {
            state.bestEasyScore = score;
            fs::copy_file(model, directory / "best.zmlp", fs::copy_options::overwrite_existing);
        }
        return score;
    }
};

PpoTrainer::PpoTrainer(const TrainerConfig& config, const std::string& runDirectory)
    : _impl(std::make_unique<Impl>(config, runDirectory)) {
    // The directory must exist before config.json is opened in it. That file is rewritten at every
    // start, also when the run resumes.
    fs::create_directories(runDirectory);
    std::ofstream(_impl->directory / "config.json") << config.ToJson() << '\n';
    if (_impl->LoadCheckpoint()) {
        std::printf("resumed at step %lld (iteration %lld)\n",
                    static_cast<long long>(_impl->rollouts->steps),
                    static_cast<long long>(_impl->state.iteration));
    }
}

// Defined here because unique_ptr can delete Impl only where the type is complete.
PpoTrainer::~PpoTrainer() = default;

void PpoTrainer::ExportModel(const std::string& path) const {
    _impl->Export(path);
}

void PpoTrainer::Run() {
    Impl& t = *_impl;
    TrainingLog log(t.directory / "log.csv");
    ProgressReporter progress = ProgressReporter::ForStandardOutput();
    const auto started = std::chrono::steady_clock::now();
    RolloutCollector& rollouts = *t.rollouts;
    // A resumed run begins with earlier steps, which must not count towards this session's speed.
    const std::int64_t startSteps = rollouts.steps;
    while (rollouts.steps < t.config.totalSteps) {
        const auto iterationStart = std::chrono::steady_clock::now();
        const std::int64_t iterationSteps = rollouts.steps;
        const std::int64_t iterationEpisodes = rollouts.episodes;
        const Batch batch = rollouts.Collect(t.config.samplesPerIteration);
        const UpdateFigures figures = PpoUpdate(t.config, t.network, *t.optimizer, batch);
        // Raised before the interval checks, so an interval of 10 first fires after the tenth
        // update.
        ++t.state.iteration;
        if (t.state.iteration % t.config.snapshotInterval == 0) {
            t.TakeSnapshot();
        }
        std::optional<double> easyScore;
        if (t.config.evaluationInterval > 0 &&
            t.state.iteration % t.config.evaluationInterval == 0) {
            easyScore = t.QuickEvaluation();
        }
        // The second condition saves the last iteration even when it falls between two
        // checkpoints.
        if (t.state.iteration % t.config.checkpointInterval == 0 ||
            rollouts.steps >= t.config.totalSteps) {
            t.SaveCheckpoint();
            t.Export(t.directory / "model.zmlp");
        }
        // These figures are read before ResetFigures at the end of the loop body.
        const auto& recent = rollouts.RecentFigures();
        const auto& s = rollouts.Statistics();
        const std::int64_t finished = rollouts.episodes - iterationEpisodes;
        IterationFigures row;
        row.iteration = t.state.iteration;
        row.steps = rollouts.steps;
        row.episodes = rollouts.episodes;
        // The time includes the update and a possible evaluation or save, not just the collecting.
        row.stepsPerSecond =
            static_cast<double>(rollouts.steps - iterationSteps) / Seconds(iterationStart);
        row.winnerFirst = s.Mean(TrainingStatistics::WinnerFirst);
        row.winnerSecond = s.Mean(TrainingStatistics::WinnerSecond);
        row.perfectFirst = s.Mean(TrainingStatistics::PerfectFirst);
        row.perfectSecond = s.Mean(TrainingStatistics::PerfectSecond);
        row.meanReward = recent.rewardCount > 0
                             ? recent.rewardSum / static_cast<double>(recent.rewardCount)
                             : 0.0;
        // finished counts this iteration's episodes: 3000 moves in 100 episodes give 30. An
        // iteration that finishes none reports 0 instead of dividing by zero.
        row.meanEpisodeLength = finished > 0 ? static_cast<double>(recent.movesInEpisodes) /
                                                   static_cast<double>(finished)
                                             : 0.0;
        row.policyLoss = figures.policyLoss;
        row.valueLoss = figures.valueLoss;
        row.entropy = figures.entropy;
        row.approxKl = figures.approxKl;
        row.easyScore = easyScore;
        row.elapsedSeconds = Seconds(started);
        log.Append(row);
        // The time left uses the average speed since the start. Resumed at 1M of 5M steps and at
        // 1.5M after 100 seconds, it is 5000 steps a second, so 3.5M more take 700 seconds. A last
        // rollout can pass the total, hence the lower bound of 0.
        const double overall = static_cast<double>(rollouts.steps - startSteps) / Seconds(started);
        progress.Update(
            row, t.config.totalSteps,
            std::max(0.0, static_cast<double>(t.config.totalSteps - rollouts.steps) / overall));
        if (easyScore) {
            progress.Summary(row);
        }
        rollouts.ResetFigures();
    }
    progress.Finish();
    // Also reached when the total was already met and the loop never ran, so the model file is
    // written in that case too.
    t.SaveCheckpoint();
    t.Export(t.directory / "model.zmlp");
}

}  // namespace Zelbar::Trainer
