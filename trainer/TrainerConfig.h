#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelbar::Trainer {

// The hyper-parameters of one training run, read from a JSON file; members left out keep these
// defaults.
struct TrainerConfig {
    std::vector<int> hiddenSizes{256, 256};
    double learningRate = 3.0e-4;
    double gamma = 0.99;
    double gaeLambda = 0.95;
    double clipRange = 0.2;
    double valueCoefficient = 0.5;
    double entropyCoefficient = 0.01;
    double maxGradNorm = 0.5;
    int epochs = 4;
    int minibatchSize = 2048;
    int numEnvironments = 512;
    int samplesPerIteration = 32768;       // learner decisions gathered before each update
    std::int64_t totalSteps = 20'000'000;  // moves played on all boards
    // Self-play: the share of games against the current policy (both sides learn), else one side
    // learns against a snapshot from the window.
    double latestOpponentRatio = 0.5;
    // The share of games in which one side learns against the Easy heuristic instead.
    double easyOpponentRatio = 0.0;
    int snapshotWindow = 10;
    int snapshotInterval = 5;  // iterations between snapshots
    int checkpointInterval = 10;
    int evaluationInterval = 10;  // iterations between quick games against Easy (0: never)
    int evaluationGames = 100;
    int threads = 8;
    std::uint64_t seed = 1;

    // Throws std::runtime_error for an unreadable file, malformed JSON or a bad value.
    static TrainerConfig Load(const std::string& path);
    static TrainerConfig FromJson(const std::string& text);
    std::string ToJson() const;
};

}  // namespace Zelbar::Trainer
