#pragma once

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "Match/Solo/AIs/PlayoutBoard.h"
#include "Match/Solo/AIs/SearchBoard.h"
#include "Match/Solo/AIs/SearchRandom.h"

namespace Zelbar::Match::Solo::AIs {

// The search tree of the Monte Carlo opponent. Nodes live in one array and refer to each other
// by index; a node's children are contiguous, in generation order.
class MonteCarloTree {
public:
    static constexpr int _maxNumTrial = 50;
    // Random games are cut off after this many moves and then favour neither side; real random
    // games on a 5x6 board end long before (a stray piece reaches a goal row in a few dozen).
    static constexpr int MaxPlayoutMoves = 1000;

    struct Node {
        std::int32_t Wins = 0;
        std::int32_t NumTrial = 0;
        std::uint32_t FirstChild = 0;
        std::uint8_t NumChildren = 0;
        // Score of the move that led here: its latest outcome (see Evaluate).
        std::int8_t Score = 0;
        bool IsEnd = false;
        bool IsAITurn = false;
        SearchMove PreviousBehavior;  // Token < 0 at the root
        PackedPosition Position{};
    };

    // The root: the given position, the computer to move, not expanded yet. Reads NumTotalTorial
    // from totalTrial and draws from random; both outlive the tree.
    MonteCarloTree(const SearchSetup& setup, const PackedPosition& root, SearchRandom& random,
                   const std::atomic<int>& totalTrial, std::size_t expectedNodes = 0);

    static constexpr std::uint32_t Root() { return 0; }
    const Node& At(std::uint32_t index) const { return nodes_[index]; }
    Node& At(std::uint32_t index) { return nodes_[index]; }
    std::size_t NodeCount() const { return nodes_.size(); }
    std::size_t CapacityBytes() const { return nodes_.capacity() * sizeof(Node); }

    // Creates the children of a leaf for its side to move.
    void Expand(std::uint32_t node);
    // One iteration below node. Throws InvalidOperationError "Canceled" once stop is requested.
    void Evaluate(std::uint32_t node, const std::stop_token& stop);
    std::uint32_t NextChildNode(std::uint32_t node);
    // The same with the upper-confidence log already taken: it changes once per iteration.
    std::uint32_t NextChildNode(std::uint32_t node, double logTotal);
    // The outcome of one random game: AIWinScore, PlayerWinScore, or 0 when cut off.
    int Playout(const PackedPosition& position, bool isAITurn, const std::stop_token& stop);
    // Moves made by all play-outs so far, for measurements.
    std::uint64_t PlayoutMoves() const { return playoutMoves_; }
    // The child with the most trials; the later of equally tried children.
    std::uint32_t MostTriedChild(std::uint32_t node) const;

private:
    void AddChild(const Node& parent, const SearchMove& move, bool isEnd, int score);
    void EvaluateBelow(std::uint32_t node, double logTotal, const std::stop_token& stop);
    int PickUniform(int count);
    template <bool Compact>
    int PlayoutOnBoard(bool isAITurn, const std::stop_token& stop);

    const SearchSetup& setup_;
    SearchRandom& random_;
    const std::atomic<int>& totalTrial_;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> untried_;
    PlayoutBoard board_;  // the board of the play-outs, placed anew for each
    std::uint64_t playoutMoves_ = 0;
};

}  // namespace Zelbar::Match::Solo::AIs
