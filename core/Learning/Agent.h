#pragma once

#include <span>

#include "Learning/ActionMasker.h"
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
    // Drops a pending decision and starts the next episode.
    void EndEpisode();

    virtual void CollectObservations(VectorSensor& sensor) = 0;
    virtual void OnEpisodeBegin() = 0;
    virtual void CollectDiscreteActionMasks(ActionMasker& actionMasker) = 0;
    virtual void Heuristic(std::span<float> actionsOut) = 0;
    virtual void OnActionReceived(std::span<const float> vectorAction) = 0;

private:
    AgentRuntime* _runtime;
};

}  // namespace Zelbar::Learning
