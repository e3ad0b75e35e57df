/*
 * Drives the runtime with a scripted agent and a policy of fixed logits, so that the chosen action
 * can be worked out by hand. The agent logs its callbacks in order and can mask actions or throw
 * on demand. The fixture tests cover queueing, choice, masking, failure, cancellation and sampling
 * through whole steps. The remaining tests check the static probability helpers, the heuristic
 * path and the range checks of sensor, masker and agent.
 */
#include "Learning/AgentRuntime.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "Common/Errors.h"
#include "FixedPolicy.h"

namespace Zelbar::Learning {
namespace {

using Testing::FixedPolicy;

// Stands in for a real agent: Calls keeps the order of the callbacks, Received the delivered
// actions, and the public fields steer the next decision.
class ScriptedAgent : public Agent {
public:
    using Agent::Agent;
    void CollectObservations(VectorSensor& sensor) override {
        // Produces {0, 1}, two values, which matches the input size of the fixture's policy.
        sensor.AddOneHotObservation(1, 2);
        Calls.push_back("observe");
    }
    void OnEpisodeBegin() override { Calls.push_back("episode"); }
    void CollectDiscreteActionMasks(ActionMasker& masker) override {
        masker.SetMask(0, Masked);
        Calls.push_back("mask");
    }
    void Heuristic(std::span<float> actionsOut) override { actionsOut[0] = HeuristicAction; }
    void OnActionReceived(std::span<const float> vectorAction) override {
        // Throws before anything is recorded, so a failed delivery leaves no trace in Received.
        if (ThrowOnAction) {
            throw std::runtime_error("cannot decode");
        }
        Received.push_back(static_cast<int>(vectorAction[0]));
        Calls.push_back("action");
    }
    std::vector<int> Masked;
    std::vector<int> Received;
    std::vector<std::string> Calls;
    float HeuristicAction = 0.0F;
    bool ThrowOnAction = false;
};

class AgentRuntimeTest : public testing::Test {
protected:
    // Actions 1 and 2 tie at the top, then comes 0, then 3. The last argument is the number of
    // observation values the policy takes.
    std::shared_ptr<FixedPolicy> policy =
        std::make_shared<FixedPolicy>(std::vector<float>{0.5F, 3.0F, 3.0F, -1.0F}, 2);
    AgentRuntime runtime{policy};
    // Declared after the runtime it points to, so it is destroyed first, while that runtime still
    // exists.
    ScriptedAgent agent{&runtime};
};

TEST_F(AgentRuntimeTest, NothingHappensUntilTheNextStep) {
    agent.RequestDecision();
    agent.RequestDecision();
    EXPECT_TRUE(agent.Calls.empty());
    const auto results = runtime.Step();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(agent.Calls, (std::vector<std::string>{"observe", "mask", "action"}));
    EXPECT_EQ(policy->LastObservation, (std::vector<float>{0.0F, 1.0F}));
    // The first step consumed both requests as one, so nothing is left for a second.
    EXPECT_TRUE(runtime.Step().empty());
}

TEST_F(AgentRuntimeTest, ArgmaxTakesTheLowestOfTiedActionsAndHonoursTheMask) {
    agent.RequestDecision();
    runtime.Step();
    agent.Masked = {1};
    agent.RequestDecision();
    runtime.Step();
    agent.Masked = {1, 2};
    agent.RequestDecision();
    const auto results = runtime.Step();
    // The tie goes to 1; with 1 masked, 2 wins; with both masked, 0.5 at index 0 beats -1 at index
    // 3.
    EXPECT_EQ(agent.Received, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(results.front().status, DecisionStatus::Delivered);
    EXPECT_EQ(results.front().action, 0);
}

TEST_F(AgentRuntimeTest, AllMaskedDeliversNothingAndReportsIt) {
    std::vector<Agent*> reported;
    runtime.OnAllActionsMasked.Subscribe([&](Agent* a) { reported.push_back(a); });
    agent.Masked = {0, 1, 2, 3};
    agent.RequestDecision();
    const auto results = runtime.Step();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.front().status, DecisionStatus::AllMasked);
    EXPECT_TRUE(agent.Received.empty());
    EXPECT_EQ(reported, (std::vector<Agent*>{&agent}));
}

TEST_F(AgentRuntimeTest, FailuresAreReportedAndDoNotStopOtherAgents) {
    ScriptedAgent other(&runtime);
    std::vector<Agent*> failed;
    runtime.OnDecisionFailed.Subscribe([&](Agent* a, const std::exception_ptr& error) {
        failed.push_back(a);
        EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
    });
    // The failing agent is queued first, so the second one is served only if the step carries on
    // after the exception.
    agent.ThrowOnAction = true;
    agent.RequestDecision();
    other.RequestDecision();
    const auto results = runtime.Step();
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].status, DecisionStatus::Failed);
    EXPECT_EQ(results[1].status, DecisionStatus::Delivered);
    EXPECT_EQ(failed, (std::vector<Agent*>{&agent}));
    EXPECT_EQ(other.Received, (std::vector<int>{1}));
}

TEST_F(AgentRuntimeTest, AnObservationOfTheWrongSizeFails) {
    // This policy takes three values but the agent observes two, so the decision fails before the
    // policy is evaluated.
    AgentRuntime strict(std::make_shared<FixedPolicy>(std::vector<float>{1.0F}, 3));
    ScriptedAgent small(&strict);
    small.RequestDecision();
    const auto results = strict.Step();
    EXPECT_EQ(results.front().status, DecisionStatus::Failed);
    EXPECT_TRUE(small.Received.empty());
}

TEST_F(AgentRuntimeTest, CancelledAndDestroyedAgentsAreNotServed) {
    {
        // The agent goes out of scope with its request still queued; its destruction must withdraw
        // it, or the step would use a dangling pointer.
        ScriptedAgent shortLived(&runtime);
        shortLived.RequestDecision();
    }
    agent.RequestDecision();
    // Ending the episode withdraws the request too, and only the start of the new episode is
    // logged.
    agent.EndEpisode();
    EXPECT_TRUE(runtime.Step().empty());
    EXPECT_EQ(agent.Calls, (std::vector<std::string>{"episode"}));
}

TEST_F(AgentRuntimeTest, SamplingIsReproducibleAndNeverPicksAMaskedAction) {
    auto draw = [&](std::uint64_t seed) {
        // Seeding again restarts the generator, so the same seed must repeat the same 200 actions.
        runtime.EnableSampling(seed);
        agent.Masked = {3};
        agent.Received.clear();
        for (int i = 0; i < 200; ++i) {
            agent.RequestDecision();
            runtime.Step();
        }
        return agent.Received;
    };
    const auto first = draw(7);
    EXPECT_EQ(first, draw(7));
    std::map<int, int> counts;
    for (int action : first) {
        ++counts[action];
    }
    EXPECT_EQ(counts.count(3), 0U);
    EXPECT_GT(counts[0], 0);  // e^0.5 / (e^0.5 + 2e^3): about 4 of 100
    // Actions 1 and 2 each have a probability of about 0.48, so about 96 of 200 draws are expected
    // and 50 leaves a wide margin.
    EXPECT_GT(counts[1], 50);
    EXPECT_GT(counts[2], 50);
}

TEST(AgentRuntimeStaticTest, MaskedProbabilitiesSumToOneOverEnabledActions) {
    ActionMasker masker(3);
    masker.SetActionEnabled(0, 1, false);
    const std::vector<float> logits = {1000.0F, 5.0F, 1000.0F};  // large values must not overflow
    const auto probabilities = AgentRuntime::MaskedProbabilities(logits, masker);
    EXPECT_DOUBLE_EQ(probabilities[0], 0.5);
    EXPECT_DOUBLE_EQ(probabilities[1], 0.0);
    EXPECT_DOUBLE_EQ(probabilities[2], 0.5);
    masker.SetActionEnabled(0, 0, false);
    masker.SetActionEnabled(0, 2, false);
    // With no action enabled there is nothing to normalise, and both helpers signal this by an
    // empty result.
    EXPECT_TRUE(AgentRuntime::MaskedProbabilities(logits, masker).empty());
    EXPECT_FALSE(AgentRuntime::MostProbableAction(logits, masker).has_value());
}

TEST(AgentRuntimeStaticTest, WithoutAPolicyTheHeuristicDecides) {
    AgentRuntime runtime;
    ScriptedAgent agent(&runtime);
    // The heuristic's value arrives unchanged; this path consults neither sensor nor mask.
    agent.HeuristicAction = 42.0F;
    agent.RequestDecision();
    runtime.Step();
    EXPECT_EQ(agent.Received, (std::vector<int>{42}));
}

TEST(AgentRuntimeStaticTest, SensorAndMaskerRejectOutOfRangeValues) {
    using Zelbar::Common::InvalidOperationError;
    VectorSensor sensor;
    // The value 10 is the last one allowed for a range of 11, and 11 below is the first one
    // refused.
    sensor.AddOneHotObservation(10, 11);
    EXPECT_EQ(sensor.Observations().size(), 11U);
    EXPECT_EQ(sensor.Observations()[10], 1.0F);
    EXPECT_THROW(sensor.AddOneHotObservation(11, 11), InvalidOperationError);
    EXPECT_THROW(sensor.AddOneHotObservation(-1, 11), InvalidOperationError);
    ActionMasker masker(188);
    // The first argument is the branch, and 0 is the one used throughout; 188 below is one past
    // the last action.
    EXPECT_THROW(masker.SetActionEnabled(1, 0, false), InvalidOperationError);
    EXPECT_THROW(masker.SetActionEnabled(0, 188, false), InvalidOperationError);
}

TEST(AgentTest, RequestingWithoutARuntimeFails) {
    ScriptedAgent agent;
    EXPECT_THROW(agent.RequestDecision(), Zelbar::Common::InvalidOperationError);
}

}  // namespace
}  // namespace Zelbar::Learning
