#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TrainerConfig.h"

namespace Zelbar::Trainer {

// PPO self-play on many boards at once. Everything of a run lives in its directory: the
// configuration used, checkpoint/ (resumed when present), log.csv, model.zmlp (the latest
// export) and best.zmlp (the export that did best in the quick games against Easy).
class PpoTrainer {
public:
    PpoTrainer(const TrainerConfig& config, const std::string& runDirectory);
    ~PpoTrainer();
    PpoTrainer(const PpoTrainer&) = delete;
    PpoTrainer& operator=(const PpoTrainer&) = delete;

    // Trains until the configuration's total steps, checkpointing on the way and at the end.
    void Run();
    // Writes the current policy in the game's model format.
    void ExportModel(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Zelbar::Trainer
