/*
 * Drives one self-play game so that, until it ends, the agent to move has at least one legal
 * action ready. Step applies a move, then either settles the rewards or calls PrepareDecision,
 * which passes the turn, refreshes the mask and may itself end the game. Both ways of ending empty
 * the mask and set _end, which makes Step refuse until Restart.
 */
#include "Learning/SelfPlayEnvironment.h"

#include <string>

#include "Common/Errors.h"

namespace Zelbar::Learning {

SelfPlayEnvironment::SelfPlayEnvironment(TrainingStatistics* statistics) : _statistics(statistics) {
    Restart();
}

void SelfPlayEnvironment::Restart() {
    _firstAgent = 1 - _firstAgent;
    _currentTurn = 0;
    _position = SelfPlayPosition();
    _rewards[0].Reset();
    _rewards[1].Reset();
    _winner = -1;
    _end = EpisodeEnd::None;
    PrepareDecision(_firstAgent, false);
}

void SelfPlayEnvironment::Step(int action) {
    if (IsEpisodeOver() || !_position.IsLegal(_currentAgent, action)) {
        throw Zelbar::Common::InvalidOperationError("Action " + std::to_string(action) +
                                                    " is not legal here");
    }
    const int agent = _currentAgent;
    const auto result = _position.Apply(agent, action);
    if (result.Kind == SelfPlayPosition::MoveKind::Goal) {
        AssignRewards(agent, false, EpisodeEnd::Goal);
        return;
    }
    if (result.IsPerfect) {
        AssignRewards(agent, true, EpisodeEnd::PerfectGame);
        return;
    }
    _rewards[static_cast<std::size_t>(agent)].Add(result.Reward);
    PrepareDecision(agent, true);
}

void SelfPlayEnvironment::PrepareDecision(int agent, bool changeTurn) {
    if (changeTurn) {
        // The counter starts at 0, so the 201st move that does not win ends the game. Rewards
        // since the last decision are cancelled, and no winner or statistics are recorded.
        if (++_currentTurn > MaxTurn) {
            _rewards[0].Set(0.0F);
            _rewards[1].Set(0.0F);
            _numLegal = 0;
            _end = EpisodeEnd::TurnLimit;
            return;
        }
        agent = 1 - agent;
    }
    _currentAgent = agent;
    _numLegal = _position.LegalActions(agent, _legal);
    if (_numLegal == 0) {
        AssignRewards(1 - agent, true, EpisodeEnd::NoLegalAction);
    }
}

void SelfPlayEnvironment::AssignRewards(int winner, bool isPerfect, EpisodeEnd end) {
    RewardAccount& loser = _rewards[static_cast<std::size_t>(1 - winner)];
    _rewards[static_cast<std::size_t>(winner)].Add(1.0F);
    // Set discards the reward since the last decision, Add keeps it. With 0.3 in total and 0.1 of
    // it recent, Set leaves 0.3 - 1 - 0.1 = -0.8.
    if (loser.Cumulative() > 0.0F) {
        loser.Set(-1.0F);
    } else {
        loser.Add(-1.0F);
    }
    if (_statistics != nullptr) {
        _statistics->RecordGame(winner == _firstAgent, isPerfect);
    }
    _winner = winner;
    _numLegal = 0;
    _end = end;
}

}  // namespace Zelbar::Learning
