/*
 * Forwards each agent callback to its event, with the agent itself as the first argument.
 */
#include "Learning/ZelbarAgent.h"

namespace Zelbar::Learning {

const AgentActionsEntity ZelbarAgent::ActionsEntity;

// Handlers get the address of the caller's sensor, so what they add lands in the object the caller
// passed in.
void ZelbarAgent::CollectObservations(VectorSensor& sensor) {
    OnCollectObservations.Raise(this, &sensor);
}

void ZelbarAgent::OnEpisodeBegin() {
    OnOnEpisodeBegin.Raise(this);
}

void ZelbarAgent::CollectDiscreteActionMasks(ActionMasker& actionMasker) {
    OnCollectDiscreteActionMasks.Raise(this, &actionMasker);
}

void ZelbarAgent::Heuristic(std::span<float> actionsOut) {
    OnHeuristic.Raise(this, actionsOut);
}

void ZelbarAgent::OnActionReceived(std::span<const float> vectorAction) {
    OnOnActionReceived.Raise(this, vectorAction);
}

}  // namespace Zelbar::Learning
