#pragma once

#include <string>
#include <vector>

namespace Zelbar::Trainer {

// The results of one pairing, from the first player's view.
struct PairResult {
    int first = 0;
    int second = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

struct LadderRating {
    std::string player;
    double elo = 0;
    double low = 0;  // the 95% interval
    double high = 0;
};

// The maximum-likelihood Bradley-Terry ratings (Elo scale, a draw half a win) of the players,
// the first fixed at 0, with 95% intervals from the curvature of the likelihood. Each pairing
// gets one virtual draw, so a player who won every game still gets a finite rating.
std::vector<LadderRating> FitLadder(const std::vector<std::string>& players,
                                    const std::vector<PairResult>& results);

// The ladder, then the score of each row player against each column player, in Markdown.
std::string FormatLadder(const std::vector<std::string>& players,
                         const std::vector<PairResult>& results,
                         const std::vector<LadderRating>& ratings);

}  // namespace Zelbar::Trainer
