#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Learning/RewardShaping.h"
#include "Learning/TokensInfoEntity.h"
#include "Learning/TrainingStatistics.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/LearningAI.h"

namespace Zelbar::Play {

using Learning::ActionMasker;
using Learning::TokensInfoEntity;
using Learning::TrainingStatistics;
using Learning::VectorSensor;
using Learning::ZelbarAgent;

// One self-play board: two agents play each other by the solo rules, agent1 as white from
// row 0 and agent2 as black from row 5 (seeing the board mirrored), with the first mover
// alternating between episodes. It shapes the rewards and ends the episodes; the agents' runtime
// does the deciding. Headless: the moves are published at once, without the on-screen delays.
class LearningViewModel {
public:
    static constexpr int MaxTurn = 200;
    static constexpr float ForwardReward = Learning::RewardShaping::ForwardReward;
    static constexpr float MountReward = Learning::RewardShaping::MountReward;
    static constexpr float VictoryPositionReward = Learning::RewardShaping::VictoryPositionReward;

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

    ZelbarAgent* FirstAgent() const { return _firstAgent; }
    ZelbarAgent* NextDecisionAgent() const { return _nextDecisionAgent; }
    bool IsDecisionDue() const { return _canMakeDecision; }
    int CurrentTurn() const { return _currentTurn; }

private:
    bool IsInverse(const ZelbarAgent* agent) const { return agent == _agent2; }
    void OnEpisodeBegin(ZelbarAgent* agent);
    void CollectObservations(ZelbarAgent* agent, VectorSensor* sensor);
    void CollectDiscreteActionMasks(ZelbarAgent* agent, ActionMasker* masker);
    void OnActionReceived(ZelbarAgent* agent, std::span<const float> vectorAction);
    void ApplyAction(ZelbarAgent* agent, int actionIndex);
    void PrepareDecision(ZelbarAgent* agent, bool changeTurn);
    std::string TokensMapJson() const;

    int _boardWidth;
    int _boardDepth;
    ZelbarAgent* _agent1;
    ZelbarAgent* _agent2;
    ZelbarAgent* _firstAgent;
    TrainingStatistics* _statistics;
    std::unique_ptr<Match::Solo::AIs::LearningAI> _ai;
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

}  // namespace Zelbar::Play
