#pragma once

#include <atomic>
#include <cstddef>
#include <stop_token>
#include <string>
#include <thread>

#include "Match/Solo/AIs/AIable.h"
#include "Match/Solo/AIs/SearchBoard.h"

namespace Zelbar::Match::Solo::AIs {

// Chooses its move by a Monte Carlo tree search of a fixed number of iterations, on a worker
// thread; the move (or the failure) is raised on Behavior from that worker.
class MonteCarlo : public AIable {
public:
    static constexpr int NumIterations = 10000;

    // numIterations exists for tests only; play always uses NumIterations.
    MonteCarlo(int width, int depth, std::string aiId, std::string playerId,
               std::string firstPlayerId, Learning::ZelbarAgent* agent,
               int numIterations = NumIterations);
    ~MonteCarlo() override;

    // Searches on a worker; re-arming and deciding again supersedes a running search, which
    // then ends without raising anything.
    void MakeDecision() override;
    // The search on the calling thread; stopping it throws InvalidOperationError "Canceled".
    Match::Move Decide(const Match::Position& position, std::stop_token stop = {}) override;

    // The search itself, on the calling thread. Throws InvalidOperationError when the computer
    // has no move and "Canceled" once stopToken is stopped.
    AIBehaviorEntity MonteCarloSearch(const Tokens& tokens, const TokensMap& tokensMap,
                                      std::stop_token stopToken);

    // Size of the tree of the last search that completed, for measurements.
    std::size_t LastNodeCount() const { return _lastNodeCount; }
    std::size_t LastTreeBytes() const { return _lastTreeBytes; }
    std::uint64_t LastPlayoutMoves() const { return _lastPlayoutMoves; }

    // Index of the last completed iteration of this opponent's searches: a search starts from
    // what the previous one left (0 before the first), and no other opponent shares it.
    std::atomic<int> NumTotalTorial{0};

private:
    struct Found {
        SearchMove Move;
        int Score = 0;
    };
    Found Search(const Tokens& tokens, const TokensMap& tokensMap, std::stop_token stopToken);
    void StopSearch();

    int _numIterations;
    std::size_t _lastNodeCount = 0;
    std::size_t _lastTreeBytes = 0;
    std::uint64_t _lastPlayoutMoves = 0;
    std::atomic<bool> _closing{false};
    std::jthread _worker;
};

}  // namespace Zelbar::Match::Solo::AIs
