#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zelbar::Trainer {

// The Hard opponent's value network, learnt from the results of self-play games of the
// shipped policy: for every position of a game, the game's end from the side to move's view
// (win, draw or loss).
struct ValueTrainingOptions {
    std::string policyPath;  // the policy both sides play
    std::string outPath;     // the exported value network
    int games = 20000;
    int threads = 4;
    std::uint64_t seed = 1;
    int epochs = 4;
    std::vector<int> hiddenSizes{128, 64};
    int maxPlies = 200;   // a longer game is a draw
    int randomPlies = 4;  // opening plies played at random, so the games differ
    double learningRate = 1e-3;
    int batchSize = 512;
};

// One position per record: its 90 cells as the side to move sees them, and its label (0 a
// win, 1 a draw, 2 a loss for that side).
struct ValueSamples {
    std::vector<std::uint8_t> cells;
    std::vector<std::int64_t> labels;
    std::vector<int> games;  // the game each position comes from
    int wins = 0;            // games won by the side that moved first
    int losses = 0;
    int draws = 0;
};

// Plays the games on `threads` threads; the result does not depend on their number.
ValueSamples PlaySelfPlayGames(const ValueTrainingOptions& options);

struct ValueTrainingReport {
    std::int64_t trainingSamples = 0;
    std::int64_t validationSamples = 0;
    double validationLoss = 0;      // cross-entropy on the held-out games (every 20th)
    double validationAccuracy = 0;  // the most likely label is the game's
};

// Plays, trains, writes the value network to options.outPath, printing a line per epoch.
ValueTrainingReport TrainValueNetwork(const ValueTrainingOptions& options);

// `zelbar-trainer train-value --policy FILE --out FILE [--games N] [--epochs N] [--threads N]
// [--seed N]`.
int TrainValueCommand(const std::map<std::string, std::string>& arguments);

}  // namespace Zelbar::Trainer
