#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Zelbar::Trainer {

// The figures of one training iteration, as the log and the progress display show them.
struct IterationFigures {
    std::int64_t iteration = 0;
    std::int64_t steps = 0;     // moves on all boards since the run began
    std::int64_t episodes = 0;  // finished episodes since the run began
    double stepsPerSecond = 0;
    double winnerFirst = 0, winnerSecond = 0, perfectFirst = 0, perfectSecond = 0;
    double meanReward = 0;
    double meanEpisodeLength = 0;  // moves played per episode finished in the iteration
    double policyLoss = 0, valueLoss = 0, entropy = 0, approxKl = 0;
    std::optional<double> easyScore;  // the quick greedy games against Easy, when played
    double elapsedSeconds = 0;
};

// The run's log.csv: a header line, then one line per iteration, flushed as it is written so
// that a reader can follow a run in progress. A log begun by an older trainer keeps its own
// columns: rows appended on resuming are written under that header, by column name.
class TrainingLog {
public:
    static const std::vector<std::string>& Columns();

    explicit TrainingLog(const std::filesystem::path& path);
    void Append(const IterationFigures& figures);

private:
    std::vector<std::string> _columns;
    std::ofstream _out;
};

}  // namespace Zelbar::Trainer
