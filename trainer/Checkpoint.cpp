/*
 * Saves and restores a training run as a folder of torch files plus a state.json with the
 * counters. Save writes everything into a sibling folder and then renames it into place, while
 * Load reads only the finished folder. The snapshot count in state.json ties the two together,
 * because it tells Load how many numbered snapshot files to read.
 */
#include "Checkpoint.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace Zelbar::Trainer {

namespace fs = std::filesystem;

namespace {

std::string SnapshotFile(const fs::path& directory, std::size_t index) {
    return (directory / ("snapshot" + std::to_string(index) + ".pt")).string();
}

}  // namespace

Checkpoint::Checkpoint(fs::path runDirectory) : _runDirectory(std::move(runDirectory)) {}

void Checkpoint::Save(PolicyNetwork& network, torch::optim::Optimizer& optimizer,
                      std::vector<PolicyNetwork>& snapshots, const TrainingState& state) const {
    const fs::path temporary = _runDirectory / "checkpoint.partial";
    // Clears what an interrupted save may have left, so that old snapshot files do not end up in
    // the new checkpoint.
    fs::remove_all(temporary);
    fs::create_directories(temporary);
    torch::save(network, (temporary / "network.pt").string());
    torch::save(optimizer, (temporary / "optimizer.pt").string());
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        torch::save(snapshots[i], SnapshotFile(temporary, i));
    }
    const nlohmann::json json = {{"steps", state.steps},
                                 {"episodes", state.episodes},
                                 {"iteration", state.iteration},
                                 {"snapshots", snapshots.size()},
                                 {"nextSnapshot", state.nextSnapshot},
                                 {"bestEasyScore", state.bestEasyScore}};
    // The temporary stream is flushed and closed at the end of this statement, before the folder
    // is renamed.
    std::ofstream(temporary / "state.json") << json.dump(2);
    // The old checkpoint goes only once the new one is complete.
    const fs::path directory = _runDirectory / "checkpoint";
    // A rename cannot replace a folder that still has files in it, so the old one is removed
    // first.
    fs::remove_all(directory);
    fs::rename(temporary, directory);
}

bool Checkpoint::Load(PolicyNetwork& network, torch::optim::Optimizer& optimizer,
                      std::vector<PolicyNetwork>& snapshots, const std::vector<int>& hiddenSizes,
                      TrainingState& state) const {
    const fs::path from = _runDirectory / "checkpoint";
    // This test comes before any argument is touched, which is why a false return leaves them all
    // as they were.
    if (!fs::exists(from / "state.json")) {
        return false;
    }
    const auto json = nlohmann::json::parse(std::ifstream(from / "state.json"));
    torch::load(network, (from / "network.pt").string());
    torch::load(optimizer, (from / "optimizer.pt").string());
    snapshots.clear();
    for (std::size_t i = 0; i < json.at("snapshots").get<std::size_t>(); ++i) {
        // torch::load fills an existing module, so each snapshot is first built with its layer
        // sizes. state.json does not record them: the caller must pass the sizes used when saving.
        PolicyNetwork snapshot(hiddenSizes);
        torch::load(snapshot, SnapshotFile(from, i));
        snapshots.push_back(snapshot);
    }
    // The state is filled only after every network file has loaded. A missing key makes at() throw
    // rather than leave a default value.
    state.steps = json.at("steps").get<std::int64_t>();
    state.episodes = json.at("episodes").get<std::int64_t>();
    state.iteration = json.at("iteration").get<std::int64_t>();
    state.nextSnapshot = json.at("nextSnapshot").get<std::size_t>();
    state.bestEasyScore = json.at("bestEasyScore").get<double>();
    return true;
}

}  // namespace Zelbar::Trainer
