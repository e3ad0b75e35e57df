#pragma once

#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

#include "Match/Position.h"
#include "Match/Solo/AIs/PositionEvaluator.h"

namespace Zelbar::Match::Solo::AIs {

// The Hard opponent's search: a tree searched by PUCT, the policy's probabilities as priors and
// the evaluator's estimate at new leaves, every line replayed by the rules from the root so
// game ends and repetition draws are exact. Lines the rules decide are solved: a move into a
// won position is always taken, and a position whose every move loses is a loss.
class HardTree {
public:
    struct Settings {
        float Exploration = 1.5F;
        // Weight of the seeded noise mixed into the root's priors, so seeds vary the play.
        float RootNoise = 0.1F;
    };

    HardTree(const Position& root, PositionEvaluator& evaluator, std::mt19937_64& random,
             Settings settings);

    // Expands the root; throws InvalidOperationError when the side to move has no move.
    void Start();
    // Marks a root move as lost by force, so the search only turns to it when all are.
    void MarkLosing(const Move& move);
    // One descent, expansion and backup.
    void Iterate();
    // The move to play: a winning one, else the most visited of those not known to lose.
    Move Best() const;
    int Iterations() const { return iterations_; }
    // The root is decided: a move wins by force, or every move loses.
    bool Solved() const { return nodes_[0].Proven != Proof::Open; }
    std::size_t NodeCount() const { return nodes_.size(); }
    // The root's moves and their visits, for checks.
    std::vector<std::pair<Move, int>> RootVisits() const;

private:
    enum class Proof : std::int8_t { Loss = -1, Open = 0, Win = 1 };
    struct Node {
        Move Played;
        float Prior = 0;
        int Visits = 0;
        float ValueSum = 0;  // for the side that played Played
        std::int32_t FirstChild = -1;
        std::int16_t NumChildren = 0;
        bool Expanded = false;
        bool Terminal = false;
        float TerminalValue = 0;
        Proof Proven = Proof::Open;  // for the side that played Played
    };

    // The value of the new leaf for the side that moved into it.
    float Expand(std::int32_t node, const Position& position);
    std::int32_t Select(const Node& parent) const;
    void Prove(std::int32_t node);

    Position root_;
    PositionEvaluator& evaluator_;
    std::mt19937_64& random_;
    Settings settings_;
    std::vector<Node> nodes_;
    std::vector<std::int32_t> path_;
    int iterations_ = 0;
};

}  // namespace Zelbar::Match::Solo::AIs
