#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "Common/Event.h"
#include "Learning/Agent.h"
#include "Learning/Policy.h"

namespace Zelbar::Learning {

enum class DecisionStatus {
    Delivered,  // the action went to OnActionReceived
    AllMasked,  // the mask left no action; nothing was delivered
    Failed,     // a callback or the policy threw; nothing (or part of the delivery) happened
};

struct DecisionResult {
    Agent* agent = nullptr;
    DecisionStatus status = DecisionStatus::Delivered;
    int action = -1;
    std::exception_ptr error;
    float reward = 0.0F;  // the agent's reward since its previous decision
};

// Runs the decisions agents have asked for, one step at a time on the caller's thread: observe,
// mask, evaluate the policy, deliver. Without a policy the agents' heuristics decide.
class AgentRuntime {
public:
    explicit AgentRuntime(std::shared_ptr<Policy> policy = nullptr) : _policy(std::move(policy)) {}

    // By default the most probable unmasked action is taken; sampling draws from the masked
    // distribution with a generator seeded here.
    void EnableSampling(std::uint64_t seed);
    void DisableSampling() { _sampler.reset(); }
    // The network decisions are made with; null when the agents' heuristics decide.
    const std::shared_ptr<Policy>& GetPolicy() const { return _policy; }

    // A repeated request before the next step counts once.
    void RequestDecision(Agent& agent);
    void CancelDecision(const Agent& agent);
    bool HasPendingDecision(const Agent& agent) const;

    // Serves every request made before this call, in request order; requests made from inside
    // the callbacks wait for the next step. Failures are reported, never thrown.
    std::vector<DecisionResult> Step();

    // Raised for every request that ends without a delivery.
    Zelbar::Common::Event<Agent*> OnAllActionsMasked;
    Zelbar::Common::Event<Agent*, std::exception_ptr> OnDecisionFailed;

    // The unmasked action with the highest logit, ties to the lowest index; none when all are
    // masked.
    static std::optional<int> MostProbableAction(std::span<const float> logits,
                                                 const ActionMasker& masker);
    // Softmax over the unmasked actions (masked ones get 0); empty when all are masked.
    static std::vector<double> MaskedProbabilities(std::span<const float> logits,
                                                   const ActionMasker& masker);

private:
    DecisionResult Decide(Agent& agent);
    DecisionResult DecideByPolicy(Agent& agent);
    DecisionResult DecideByHeuristic(Agent& agent);
    std::optional<int> Choose(std::span<const float> logits, const ActionMasker& masker);
    void Report(const DecisionResult& result);

    std::shared_ptr<Policy> _policy;
    std::optional<std::mt19937_64> _sampler;
    std::vector<Agent*> _pending;
    std::vector<float> _logits;
};

}  // namespace Zelbar::Learning
