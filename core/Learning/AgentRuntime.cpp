/*
 * Queues agents that want a decision and serves them in one batch per step. For each agent it
 * takes the accumulated reward, gathers observations and a mask, evaluates the policy, chooses an
 * action and delivers it; without a policy the heuristic fills the action instead. An exception
 * becomes a failed result for that agent alone, and the outcome is reported before the next agent
 * is served.
 */
#include "Learning/AgentRuntime.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Common/Errors.h"

namespace Zelbar::Learning {

using Zelbar::Common::InvalidOperationError;

void AgentRuntime::EnableSampling(std::uint64_t seed) {
    _sampler.emplace(seed);
}

void AgentRuntime::RequestDecision(Agent& agent) {
    if (!HasPendingDecision(agent)) {
        _pending.push_back(&agent);
    }
}

void AgentRuntime::CancelDecision(const Agent& agent) {
    std::erase(_pending, &agent);
}

bool AgentRuntime::HasPendingDecision(const Agent& agent) const {
    return std::find(_pending.begin(), _pending.end(), &agent) != _pending.end();
}

std::vector<DecisionResult> AgentRuntime::Step() {
    std::vector<Agent*> serving;
    // Emptying the queue before any callback runs lets a request made during a callback land in
    // the new queue, without disturbing the loop below.
    serving.swap(_pending);
    std::vector<DecisionResult> results;
    results.reserve(serving.size());
    for (Agent* agent : serving) {
        results.push_back(Decide(*agent));
        Report(results.back());
    }
    return results;
}

DecisionResult AgentRuntime::Decide(Agent& agent) {
    // Taken before the callbacks, so a reward earned while this action is applied counts towards
    // the next decision. A failed decision still carries its reward.
    const float reward = agent.TakeReward();
    try {
        DecisionResult result = _policy ? DecideByPolicy(agent) : DecideByHeuristic(agent);
        result.reward = reward;
        return result;
    } catch (...) {
        return DecisionResult{&agent, DecisionStatus::Failed, -1, std::current_exception(), reward};
    }
}

DecisionResult AgentRuntime::DecideByPolicy(Agent& agent) {
    VectorSensor sensor;
    agent.CollectObservations(sensor);
    if (static_cast<int>(sensor.Observations().size()) != _policy->InputSize()) {
        throw InvalidOperationError(
            "The observation has " + std::to_string(sensor.Observations().size()) +
            " values; the policy takes " + std::to_string(_policy->InputSize()));
    }
    ActionMasker masker(_policy->OutputSize());
    agent.CollectDiscreteActionMasks(masker);
    // The buffer is kept between decisions to reuse its storage, and reset so that no logits of
    // the previous agent remain.
    _logits.assign(static_cast<std::size_t>(_policy->OutputSize()), 0.0F);
    _policy->Evaluate(sensor.Observations(), _logits);
    const std::optional<int> action = Choose(_logits, masker);
    if (!action) {
        return DecisionResult{&agent, DecisionStatus::AllMasked, -1, nullptr};
    }
    const float vectorAction[] = {static_cast<float>(*action)};
    agent.OnActionReceived(vectorAction);
    return DecisionResult{&agent, DecisionStatus::Delivered, *action, nullptr};
}

DecisionResult AgentRuntime::DecideByHeuristic(Agent& agent) {
    float actionsOut[] = {0.0F};
    agent.Heuristic(actionsOut);
    agent.OnActionReceived(actionsOut);
    // The cast drops the fraction, so 42.9 is reported as action 42, while the agent receives the
    // float itself.
    return DecisionResult{&agent, DecisionStatus::Delivered, static_cast<int>(actionsOut[0]),
                          nullptr};
}

std::optional<int> AgentRuntime::Choose(std::span<const float> logits, const ActionMasker& masker) {
    if (!_sampler) {
        return MostProbableAction(logits, masker);
    }
    const std::vector<double> probabilities = MaskedProbabilities(logits, masker);
    if (probabilities.empty()) {
        return std::nullopt;
    }
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(*_sampler);
    double cumulative = 0.0;
    std::optional<int> last;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        // Skipping zero entries keeps a masked action from being chosen, also through the fallback
        // after the loop. With {0.04, 0.48, 0.48, 0} and a draw of 0.6, the sums run 0.04, 0.52,
        // 1.0 and action 2 is taken.
        if (probabilities[i] <= 0.0) {
            continue;
        }
        last = static_cast<int>(i);
        cumulative += probabilities[i];
        if (draw < cumulative) {
            return last;
        }
    }
    return last;  // rounding left the draw just above the sum
}

void AgentRuntime::Report(const DecisionResult& result) {
    if (result.status == DecisionStatus::AllMasked) {
        OnAllActionsMasked.Raise(result.agent);
    } else if (result.status == DecisionStatus::Failed) {
        OnDecisionFailed.Raise(result.agent, result.error);
    }
}

std::optional<int> AgentRuntime::MostProbableAction(std::span<const float> logits,
                                                    const ActionMasker& masker) {
    std::optional<int> best;
    for (std::size_t i = 0; i < logits.size(); ++i) {
        const int index = static_cast<int>(i);
        // The strict comparison keeps the earlier index on a tie: {0.5, 3, 3, -1} gives 1, or 2
        // once 1 is masked.
        if (masker.IsEnabled(index) &&
            (!best || logits[i] > logits[static_cast<std::size_t>(*best)])) {
            best = index;
        }
    }
    return best;
}

std::vector<double> AgentRuntime::MaskedProbabilities(std::span<const float> logits,
                                                      const ActionMasker& masker) {
    const std::optional<int> best = MostProbableAction(logits, masker);
    if (!best) {
        return {};
    }
    // Subtracting the highest enabled logit makes the largest exponent 0, so finite logits cannot
    // overflow and the sum is at least 1. For {1000, 5, 1000} with 1 masked, the terms are 1, 0, 1
    // and the result is 0.5, 0, 0.5.
    const double top = logits[static_cast<std::size_t>(*best)];
    std::vector<double> probabilities(logits.size(), 0.0);
    double sum = 0.0;
    for (std::size_t i = 0; i < logits.size(); ++i) {
        if (masker.IsEnabled(static_cast<int>(i))) {
            probabilities[i] = std::exp(static_cast<double>(logits[i]) - top);
            sum += probabilities[i];
        }
    }
    for (double& p : probabilities) {
        p /= sum;
    }
    return probabilities;
}

}  // namespace Zelbar::Learning
