#pragma once

#include <span>

#include "Learning/ActionMasker.h"
#include "Learning/RewardAccount.h"
#include "Learning/VectorSensor.h"

namespace Zelbar::Learning {

class AgentRuntime;

// The runtime's view of a decision maker. It asks for a decision; at the runtime's next step it
// is asked for an observation and a mask and then handed the chosen action.
class Agent {
public:
    // The runtime must outlive the agent.
    explicit Agent(AgentRuntime* runtime = nullptr) : _runtime(runtime) {}
    virtual ~Agent();
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    AgentRuntime* Runtime() const { return _runtime; }
    void SetRuntime(AgentRuntime* runtime);

    // Throws InvalidOperationError when the agent has no runtime.
    void RequestDecision();
    // Drops a pending decision, closes the episode's rewards and starts the next episode.
    void EndEpisode();

    // The reward since the last decision and the episode's total, as a trainer reads them.
    void AddReward(float increment) { _rewards.Add(increment); }
    // Replaces the reward since the last decision.
    void SetReward(float reward) { _rewards.Set(reward); }
    float GetReward() const { return _rewards.Reward(); }
    float GetCumulativeReward() const { return _rewards.Cumulative(); }
    // Hands the reward since the last decision over; the runtime does so as it decides.
    float TakeReward() { return _rewards.Take(); }
    // The rewards as they stood when the last episode ended.
    const RewardAccount& LastEpisodeRewards() const { return _lastEpisode; }

    virtual void CollectObservations(VectorSensor& sensor) = 0;
    virtual void OnEpisodeBegin() = 0;
    virtual void CollectDiscreteActionMasks(ActionMasker& actionMasker) = 0;
    virtual void Heuristic(std::span<float> actionsOut) = 0;
    virtual void OnActionReceived(std::span<const float> vectorAction) = 0;

private:
    AgentRuntime* _runtime;
    RewardAccount _rewards;
    RewardAccount _lastEpisode;
};

}  // namespace Zelbar::Learning
