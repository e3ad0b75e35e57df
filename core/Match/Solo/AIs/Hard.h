#pragma once

#include <atomic>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "Learning/MlpPolicy.h"
#include "Match/Solo/AIs/AIable.h"
#include "Match/Solo/AIs/PositionEvaluator.h"

namespace Zelbar::Match::Solo::AIs {

struct HardSettings {
    static constexpr int DefaultMilliseconds = 200;

    // The thinking time of a move, on the calling thread.
    int Milliseconds = DefaultMilliseconds;
    // When above 0: exactly this many search iterations instead of a time budget, so a seeded
    // opponent repeats its moves.
    int Iterations = 0;
    // The forced-line check before the search: a win within WinMoves of the computer's moves
    // is played at once; a move after which the other side wins within LossMoves of its own
    // is avoided while another move is not (on the clock, as many moves as half the time
    // allows are checked). 0 turns a check off.
    int WinMoves = 3;
    int LossMoves = 2;
    // The value network for the leaves; without one the search counts the race.
    std::shared_ptr<const Learning::MlpPolicy> Value;
};

// The strongest opponent: a forced-line check, then a search guided by the shipped policy
// (HardTree), on a worker thread; the move (or the failure) is raised on Behavior from that
// worker. Plays the 5x6 board only.
class Hard : public AIable {
public:
    // The agent's runtime must hold the policy (an MlpPolicy); it is copied, so neither needs
    // to outlive the opponent. Throws InvalidOperationError for another board or no policy,
    // ModelFormatError for networks of the wrong shape.
    Hard(int width, int depth, std::string aiId, std::string playerId, std::string firstPlayerId,
         Learning::ZelbarAgent* agent, HardSettings settings = {});
    ~Hard() override;

    // Searches on a worker; re-arming and deciding again supersedes a running search, which
    // then ends without raising anything.
    void MakeDecision() override;
    // The search on the calling thread. A stop ends it early with the best move found so far,
    // always a legal one. Throws InvalidOperationError when the computer has no move.
    Match::Move Decide(const Match::Position& position, std::stop_token stop = {}) override;

    // What the last completed decision did, for measurements.
    int LastIterations() const { return _lastIterations; }
    bool LastWasForced() const { return _lastWasForced; }

private:
    void StopSearch();

    HardSettings _settings;
    std::unique_ptr<PositionEvaluator> _evaluator;
    int _lastIterations = 0;
    bool _lastWasForced = false;
    std::atomic<bool> _closing{false};
    std::jthread _worker;
};

}  // namespace Zelbar::Match::Solo::AIs
