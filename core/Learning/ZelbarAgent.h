#pragma once

#include <span>
#include <string>

#include "Common/Event.h"
#include "Learning/Agent.h"
#include "Learning/AgentActionsEntity.h"

namespace Zelbar::Learning {

// The agent component of the solo and training screens. It holds no game logic: every runtime
// callback is passed on as an event to whoever drives it (the Normal opponent, self-play).
class ZelbarAgent : public Agent {
public:
    static constexpr int NumPositionIndices = 90;
    static constexpr int VectorObservationRange = 11;
    static constexpr int ObservationSize = NumPositionIndices * VectorObservationRange;
    static const AgentActionsEntity ActionsEntity;

    using Agent::Agent;

    std::string PlayerId;
    Zelbar::Common::Event<ZelbarAgent*, std::span<float>> OnHeuristic;
    Zelbar::Common::Event<ZelbarAgent*, VectorSensor*> OnCollectObservations;
    Zelbar::Common::Event<ZelbarAgent*, ActionMasker*> OnCollectDiscreteActionMasks;
    Zelbar::Common::Event<ZelbarAgent*, std::span<const float>> OnOnActionReceived;
    Zelbar::Common::Event<ZelbarAgent*> OnOnEpisodeBegin;

    void CollectObservations(VectorSensor& sensor) override;
    void OnEpisodeBegin() override;
    void CollectDiscreteActionMasks(ActionMasker& actionMasker) override;
    void Heuristic(std::span<float> actionsOut) override;
    void OnActionReceived(std::span<const float> vectorAction) override;
};

}  // namespace Zelbar::Learning
