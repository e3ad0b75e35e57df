#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelbar::Trainer {

// The model's results against one opponent with one colour (white moves first).
struct EvaluationRow {
    std::string opponent;
    std::string colour;  // the model's colour: "white" or "black"
    int wins = 0;
    int draws = 0;
    int losses = 0;

    int Games() const { return wins + draws + losses; }
    // Wins count 1, draws one half.
    double Score() const;
};

struct EvaluationOptions {
    std::string modelPath;
    std::vector<std::string> opponents{"Easy", "MonteCarlo"};  // difficulty names
    std::string earlierModelPath;                              // empty: none
    int games = 100;                                           // per opponent and colour
    int iterations = 0;  // Monte Carlo budget; 0 for its own (10 000)
    int threads = 8;
    std::uint64_t seed = 1;
    int maxMoves = 400;  // a longer game is stopped and counted as a draw
};

// Plays the model as "Normal" by the game's rules, each game on its own bots.
std::vector<EvaluationRow> Evaluate(const EvaluationOptions& options);

// The model's mean score against Easy over games per colour (the trainer's quick check).
double EasyScore(const std::string& modelPath, int games, int threads, std::uint64_t seed);

// The Elo difference that a score (0 .. 1) stands for, clamped at +-800.
double EloDifference(double score);
// The table in Markdown: opponent, colour, games, W/D/L, score and the Elo estimate per
// opponent (both colours together).
std::string FormatTable(const std::vector<EvaluationRow>& rows);

}  // namespace Zelbar::Trainer
