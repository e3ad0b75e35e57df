#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EloLadder.h"

namespace Zelbar::Trainer {

// A round robin of the computer opponents, each pairing played with both colours.
struct LadderOptions {
    // Difficulty names; "MonteCarlo-N" (or "-Nk") is MonteCarlo at N iterations a move,
    // "Hard-race" Hard searching with its race count instead of its value network.
    std::vector<std::string> players{"Easy", "MonteCarlo-10k", "MonteCarlo-100k", "Normal", "Hard"};
    int gamesPerPair = 40;  // half with each colour
    // Opening moves played at random before the opponents take over, the same for both
    // colours of a pairing's game, so deterministic opponents still meet in different games.
    int openingMoves = 2;
    int threads = 4;
    std::uint64_t seed = 1;
    int maxMoves = 400;      // a longer game is a draw
    int hardIterations = 0;  // 0: Hard's time budget
    std::string modelPath;   // empty: the shipped policy
    std::string valueModelPath;
};

// Plays every pairing; results in the order of the pairs (i < j), from player i's view.
std::vector<PairResult> PlayLadder(const LadderOptions& options);

// `zelbar-trainer evaluate --ladder [--games N] [--players A,B,..] [--opening N] [--threads N]
// [--seed N] [--hard-iterations N] [--model FILE] [--value FILE]`: prints the ladder and the
// score table.
int LadderCommand(int argc, char** argv);
// `evaluate` with `--ladder` among its arguments.
bool IsLadderCommand(int argc, char** argv);

}  // namespace Zelbar::Trainer
