#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Learning/RewardAccount.h"
#include "Learning/SelfPlayPosition.h"
#include "Learning/TrainingStatistics.h"

namespace Zelbar::Learning {

// How an episode ended.
enum class EpisodeEnd : std::uint8_t { None, Goal, PerfectGame, NoLegalAction, TurnLimit };

// One self-play board without a screen: two agents (0 plays white from row 0, 1 black from
// row 5) alternate moves on a compact position, earn the shaped rewards and end episodes by
// the same rules as LearningViewModel. The first mover alternates from episode to episode.
class SelfPlayEnvironment {
public:
    static constexpr int MaxTurn = 200;

    // statistics, when given, receives the figures of every finished game.
    explicit SelfPlayEnvironment(TrainingStatistics* statistics = nullptr);

    // Starts the next episode (agent 0 moves first in the first one).
    void Restart();

    bool IsEpisodeOver() const { return _end != EpisodeEnd::None; }
    EpisodeEnd End() const { return _end; }
    int Winner() const { return _winner; }  // -1 when nobody won
    int FirstAgent() const { return _firstAgent; }
    int CurrentAgent() const { return _currentAgent; }
    int CurrentTurn() const { return _currentTurn; }
    const SelfPlayPosition& Position() const { return _position; }

    // The legal actions of the agent to move (empty once the episode is over).
    std::span<const int> LegalActions() const {
        return std::span<const int>(_legal.data(), static_cast<std::size_t>(_numLegal));
    }
    void Observe(std::span<std::uint8_t, SelfPlayPosition::NumCells> cells) const {
        _position.Observe(_currentAgent, cells);
    }
    // Plays a legal action of the agent to move. Throws InvalidOperationError for an action
    // outside the mask or after the episode's end.
    void Step(int action);

    RewardAccount& Rewards(int agent) { return _rewards[static_cast<std::size_t>(agent)]; }
    const RewardAccount& Rewards(int agent) const {
        return _rewards[static_cast<std::size_t>(agent)];
    }

private:
    void PrepareDecision(int agent, bool changeTurn);
    void AssignRewards(int winner, bool isPerfect, EpisodeEnd end);

    TrainingStatistics* _statistics;
    SelfPlayPosition _position;
    std::array<RewardAccount, 2> _rewards;
    std::array<int, SelfPlayPosition::MaxLegalActions> _legal{};
    int _numLegal = 0;
    int _firstAgent = 1;  // so that the first restart makes agent 0 the first mover
    int _currentAgent = 0;
    int _currentTurn = 0;
    int _winner = -1;
    EpisodeEnd _end = EpisodeEnd::None;
};

}  // namespace Zelbar::Learning
