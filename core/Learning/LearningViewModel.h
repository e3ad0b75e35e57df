#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Learning/RewardShaping.h"
#include "Learning/SelfPlayPosition.h"
#include "Learning/TokensInfoEntity.h"
#include "Learning/TrainingStatistics.h"
#include "Learning/ZelbarAgent.h"

namespace Zelbar::Learning {

// One self-play board: two agents play each other by the solo rules, agent1 as white from
// row 0 and agent2 as black from row 5 (seeing the board mirrored), with the first mover
// alternating between episodes. It shapes the rewards and ends the episodes; the agents' runtime
// does the deciding. Headless, the moves are published at once; a screen sets a Delay that runs
// the delayed steps of a move (the selection, the arrival) on its own one-shot timers.
// TokensInfo is the board; the mask, the observation, the rewards and the perfect game are read
// from it as a SelfPlayPosition at each call, so a board set from outside is played as it is.
class LearningViewModel {
public:
    static constexpr int MaxTurn = 200;
    static constexpr float ForwardReward = RewardShaping::ForwardReward;
    static constexpr float MountReward = RewardShaping::MountReward;
    static constexpr float VictoryPositionReward = RewardShaping::VictoryPositionReward;
    static constexpr int TokenFromDelayMs = 250;
    static constexpr int TokenToDelayMs = 500;

    // Runs a step of a move `milliseconds` after its action arrived.
    using Delay = std::function<void(int milliseconds, std::function<void()> step)>;

    // The network knows the 5x6 board only: other board types throw InvalidOperationError
    // "Invalid board type" (a malformed one FormatError), as do missing agents. statistics, when
    // given, receives the figures of every finished game.
    LearningViewModel(const std::string& boardType, ZelbarAgent* agent1, ZelbarAgent* agent2,
                      TrainingStatistics* statistics = nullptr);
    ~LearningViewModel();
    LearningViewModel(const LearningViewModel&) = delete;
    LearningViewModel& operator=(const LearningViewModel&) = delete;

    Zelbar::Common::Event<Match::TokenEntity> TokenFrom;
    Zelbar::Common::Event<Match::TokenEntity> TokenTo;
    Zelbar::Common::Event<bool> CanRestart;
    Zelbar::Common::Event<std::string> InfoLog;
    Zelbar::Common::Event<std::string> ErrorLog;

    std::optional<TokensInfoEntity> TokensInfo;

    void Restart();
    void MakeDecision();
    // Throws InvalidOperationError "Invalid Agent" for an agent of another board.
    ZelbarAgent* GetOpponentAgent(const ZelbarAgent* agent) const;
    void AssignRewards(ZelbarAgent* winner, ZelbarAgent* loser, bool isPerfect);
    void EndEpisodes();
    // Without one (the default) the delayed steps run at once.
    void SetDelay(Delay delay) { _delay = std::move(delay); }

    ZelbarAgent* FirstAgent() const { return _firstAgent; }
    ZelbarAgent* NextDecisionAgent() const { return _nextDecisionAgent; }
    bool IsDecisionDue() const { return _canMakeDecision; }
    int CurrentTurn() const { return _currentTurn; }

private:
    bool IsInverse(const ZelbarAgent* agent) const { return agent == _agent2; }
    // 0 for agent1 (white), 1 for agent2.
    int SideOf(const ZelbarAgent* agent) const { return IsInverse(agent) ? 1 : 0; }
    void OnEpisodeBegin(ZelbarAgent* agent);
    void CollectObservations(ZelbarAgent* agent, VectorSensor* sensor);
    void CollectDiscreteActionMasks(ZelbarAgent* agent, ActionMasker* masker);
    void OnActionReceived(ZelbarAgent* agent, std::span<const float> vectorAction);
    void ApplyAction(ZelbarAgent* agent, int actionIndex);
    void PrepareDecision(ZelbarAgent* agent, bool changeTurn);
    // A failure in a delayed step is logged and ends both episodes, as one in the action's.
    void Later(int milliseconds, std::function<void()> step);
    std::string TokensMapJson() const;

    int _boardWidth;
    int _boardDepth;
    ZelbarAgent* _agent1;
    ZelbarAgent* _agent2;
    ZelbarAgent* _firstAgent;
    TrainingStatistics* _statistics;
    Delay _delay;
    bool _canMakeDecision = false;
    ZelbarAgent* _nextDecisionAgent = nullptr;
    // The agent whose requested decision has not arrived yet; an action of anyone else (say,
    // one the runtime still delivers after the episode was ended while masking) is dropped.
    ZelbarAgent* _awaitedAgent = nullptr;
    int _endEpisodeCount = 0;
    int _currentTurn = 0;
    std::vector<std::pair<ZelbarAgent*, std::vector<Zelbar::Common::Event<>::Subscription>>>
        _subscriptions;
};

}  // namespace Zelbar::Learning
