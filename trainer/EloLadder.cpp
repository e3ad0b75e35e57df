/*
 * Fits Elo ratings to pairwise results by maximum likelihood and formats them as Markdown tables.
 * Newton steps adjust the strengths until expected scores match the observed ones, and the
 * curvature from the last step gives the intervals. Only differences between strengths can be
 * measured, so the first player is pinned at 0 Elo with an interval of no width. The results refer
 * to players by index, so the player list has to keep the order those indices were made for.
 */
#include "EloLadder.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Zelbar::Trainer {

namespace {

// A strength gap of ln 10 becomes 400 Elo, which is an expected score of 10/11, about 0.91.
constexpr double EloScale = 400.0 / 2.302585092994046;  // 400 / ln 10
constexpr int NewtonSteps = 100;

struct Pairing {
    int a = 0;
    int b = 0;
    double games = 0;
    double scoreOfA = 0;
};

// Adds one drawn game to each result: 3 wins and no losses become 3.5 points from 4 games. Without
// it, a player who won every game would have no finite best strength.
std::vector<Pairing> Pairings(const std::vector<PairResult>& results) {
    std::vector<Pairing> pairings;
    for (const PairResult& r : results) {
        const double games = r.wins + r.draws + r.losses;
        // The virtual draw.
        pairings.push_back({r.first, r.second, games + 1, r.wins + 0.5 * r.draws + 0.5});
    }
    return pairings;
}

}  // namespace

std::vector<LadderRating> FitLadder(const std::vector<std::string>& players,
                                    const std::vector<PairResult>& results) {
    const auto n = static_cast<Eigen::Index>(players.size());
    const std::vector<Pairing> pairings = Pairings(results);
    // Natural-log strengths; player 0 stays at 0, so the system has n - 1 unknowns.
    Eigen::VectorXd strength = Eigen::VectorXd::Zero(n);
    Eigen::MatrixXd information = Eigen::MatrixXd::Zero(n, n);
    for (int step = 0; step < NewtonSteps; ++step) {
        Eigen::VectorXd gradient = Eigen::VectorXd::Zero(n);
        information.setZero();
        for (const Pairing& p : pairings) {
            const double expected = 1.0 / (1.0 + std::exp(strength(p.b) - strength(p.a)));
            const double residual = p.scoreOfA - p.games * expected;
            gradient(p.a) += residual;
            gradient(p.b) -= residual;
            // Even pairings tell the most about strength: 100 games weigh 25 at an expected score
            // of 0.5, but only 9 at 0.9.
            const double weight = p.games * expected * (1 - expected);
            information(p.a, p.a) += weight;
            information(p.b, p.b) += weight;
            information(p.a, p.b) -= weight;
            information(p.b, p.a) -= weight;
        }
        if (n < 2) {
            break;
        }
        // Each row of the full matrix sums to zero, so it cannot be inverted. Dropping player 0's
        // row and column fixes that, provided the pairings link every player to player 0, directly
        // or through others.
        const Eigen::MatrixXd free = information.bottomRightCorner(n - 1, n - 1);
        const Eigen::VectorXd delta = free.ldlt().solve(gradient.tail(n - 1));
        strength.tail(n - 1) += delta;
        if (delta.cwiseAbs().maxCoeff() < 1e-10) {
            break;
        }
    }
    Eigen::VectorXd variance = Eigen::VectorXd::Zero(n);
    if (n >= 2) {
        // The inverse holds the variances relative to player 0, whose own variance stays 0.
        const Eigen::MatrixXd covariance = information.bottomRightCorner(n - 1, n - 1).inverse();
        variance.tail(n - 1) = covariance.diagonal();
    }
    std::vector<LadderRating> ratings;
    for (Eigen::Index i = 0; i < n; ++i) {
        const double elo = EloScale * strength(i);
        // 1.96 standard errors each way make the 95% interval: a standard error of 0.1 in strength
        // is about 34 Elo. The max keeps a slightly negative rounding result out of the square
        // root.
        const double half = 1.96 * EloScale * std::sqrt(std::max(0.0, variance(i)));
        ratings.push_back({players[static_cast<std::size_t>(i)], elo, elo - half, elo + half});
    }
    return ratings;
}

std::string FormatLadder(const std::vector<std::string>& players,
                         const std::vector<PairResult>& results,
                         const std::vector<LadderRating>& ratings) {
    std::ostringstream out;
    char buffer[160];
    out << "| player | Elo | 95% interval |\n|---|---|---|\n";
    std::vector<LadderRating> sorted = ratings;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& x, const auto& y) { return x.elo > y.elo; });
    for (const LadderRating& r : sorted) {
        std::snprintf(buffer, sizeof buffer, "| %s | %+.0f | [%+.0f, %+.0f] |\n", r.player.c_str(),
                      r.elo, r.low, r.high);
        out << buffer;
    }
    const std::size_t n = players.size();
    // Real scores lie between 0 and 1, so -1 marks a pair without games; the table leaves such
    // cells blank, the diagonal included.
    std::vector<std::vector<double>> score(n, std::vector<double>(n, -1));
    std::vector<std::vector<int>> games(n, std::vector<int>(n, 0));
    for (const PairResult& r : results) {
        const int played = r.wins + r.draws + r.losses;
        const auto a = static_cast<std::size_t>(r.first);
        const auto b = static_cast<std::size_t>(r.second);
        games[a][b] = games[b][a] = played;
        if (played > 0) {
            // The raw score, without the virtual draw: 2 wins, 1 draw and 1 loss give 0.625 here
            // and 0.375 in the mirrored cell.
            score[a][b] = (r.wins + 0.5 * r.draws) / played;
            score[b][a] = 1 - score[a][b];
        }
    }
    out << "\n| score of row against column |";
    for (const auto& player : players) {
        out << " " << player << " |";
    }
    out << "\n|---|";
    for (std::size_t i = 0; i < n; ++i) {
        out << "---|";
    }
    out << "\n";
    for (std::size_t a = 0; a < n; ++a) {
        out << "| " << players[a] << " |";
        for (std::size_t b = 0; b < n; ++b) {
            if (score[a][b] < 0) {
                out << " |";
            } else {
                std::snprintf(buffer, sizeof buffer, " %.1f%% (%d) |", 100 * score[a][b],
                              games[a][b]);
                out << buffer;
            }
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace Zelbar::Trainer
