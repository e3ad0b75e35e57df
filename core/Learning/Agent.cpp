/*
 * Links an agent to its runtime; changing runtime, ending an episode and destruction each call
 * CancelDecision first.
 */
#include "Learning/Agent.h"

#include "Common/Errors.h"
#include "Learning/AgentRuntime.h"

namespace Zelbar::Learning {

Agent::~Agent() {
    if (_runtime != nullptr) {
        _runtime->CancelDecision(*this);
    }
}

void Agent::SetRuntime(AgentRuntime* runtime) {
    if (_runtime != nullptr) {
        _runtime->CancelDecision(*this);
    }
    _runtime = runtime;
}

void Agent::RequestDecision() {
    if (_runtime == nullptr) {
        throw Zelbar::Common::InvalidOperationError("The agent has no runtime");
    }
    _runtime->RequestDecision(*this);
}

void Agent::EndEpisode() {
    if (_runtime != nullptr) {
        _runtime->CancelDecision(*this);
    }
    // Copied before the reset, which would lose the totals. OnEpisodeBegin runs last, so rewards
    // it adds belong to the new episode.
    _lastEpisode = _rewards;
    _rewards.Reset();
    OnEpisodeBegin();
}

}  // namespace Zelbar::Learning
