/*
 * Plays the same random games on the compact environment and on the view model, and compares the
 * two at each decision and at the end. ViewModelBoard wraps the view model, its two agents and
 * their runtime so that a chosen action can be forced through them and the resulting mask,
 * observation and reward read back. The environment supplies the legal actions, one is drawn at
 * random, and both sides play it. Two smaller tests cover the environment alone: who moves first,
 * and which actions it refuses.
 */
#include "Learning/SelfPlayEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include "FixedPolicy.h"
#include "Learning/AgentRuntime.h"
#include "Learning/LearningViewModel.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/LearningAI.h"
#include "Match/Solo/AIs/Normal.h"
#include "Match/Solo/AIs/PolicyPerspective.h"

namespace Zelbar::Learning {
namespace {

using Match::Solo::AIs::LearningAI;
using Match::Solo::AIs::Normal;
using Match::Solo::AIs::PolicyPerspective;
using Testing::FixedPolicy;

// The view model driven through the agent runtime, one chosen action at a time.
class ViewModelBoard {
public:
    // The subscriptions come before Restart, so that an end or an error raised while the first
    // episode starts is not missed. A logged error fails the running test.
    ViewModelBoard() {
        agents[0].PlayerId = "white";
        agents[1].PlayerId = "black";
        viewModel = std::make_unique<LearningViewModel>("5x6", &agents[0], &agents[1], &statistics);
        viewModel->CanRestart.Subscribe([this](bool) { ended = true; });
        viewModel->ErrorLog.Subscribe([](const std::string& error) { ADD_FAILURE() << error; });
        viewModel->Restart();
    }

    int CurrentAgent() const { return viewModel->NextDecisionAgent() == &agents[0] ? 0 : 1; }

    // Asks the agent itself for its mask. Actions are visited in ascending order, so the result
    // can be compared with a sorted list as it is.
    std::vector<int> LegalActions() {
        ActionMasker masker(AgentActionsEntity::NumActionIndices);
        agents[static_cast<std::size_t>(CurrentAgent())].CollectDiscreteActionMasks(masker);
        std::vector<int> legal;
        for (int action = 0; action < AgentActionsEntity::NumActionIndices; ++action) {
            if (masker.IsEnabled(action)) {
                legal.push_back(action);
            }
        }
        return legal;
    }

    std::vector<float> Observation() {
        VectorSensor sensor;
        agents[static_cast<std::size_t>(CurrentAgent())].CollectObservations(sensor);
        return sensor.Observations();
    }

    // The same from the token map by the opponents' record-based helpers, an independent path
    // to the mask and the observation.
    std::vector<int> RecordLegalActions() const {
        const LearningAI ai(5, 6, agents[0].PlayerId, agents[1].PlayerId, agents[0].PlayerId,
                            nullptr);
        // The two flags are opposites: true and false for agent 0, false and true for agent 1. The
        // result is sorted because the comparison is by position.
        auto legal = PolicyPerspective::LegalActions(ai, *viewModel->TokensInfo,
                                                     CurrentAgent() == 0, CurrentAgent() == 1);
        std::sort(legal.begin(), legal.end());
        return legal;
    }
    std::vector<float> RecordObservation() const {
        VectorSensor sensor;
        PolicyPerspective::CollectObservations(*viewModel->TokensInfo, CurrentAgent() == 1, sensor);
        return sensor.Observations();
    }
    bool IsPerfectGame(int winner) const {
        return Normal::IsPerfectGame(viewModel->TokensInfo->Tokens,
                                     agents[static_cast<std::size_t>(winner)].PlayerId,
                                     agents[static_cast<std::size_t>(1 - winner)].PlayerId);
    }

    // Plays the action; returns the reward the runtime handed over with the decision.
    float Play(int action) {
        // One logit of 1 among zeros makes the chosen action the highest scoring one. The runtime
        // was built with this same policy object, so the change must be made before its Step; the
        // returned action is checked to confirm that it was taken.
        policy->Logits.assign(AgentActionsEntity::NumActionIndices, 0.0F);
        policy->Logits[static_cast<std::size_t>(action)] = 1.0F;
        viewModel->MakeDecision();
        const auto results = runtime.Step();
        EXPECT_EQ(results.size(), 1U);
        // at() throws on an empty result, where plain indexing would read past the end after the
        // non-fatal size check.
        EXPECT_EQ(results.at(0).action, action);
        return results.at(0).reward;
    }

    // Declaration order matters from here on: the runtime takes the policy, the agents take the
    // runtime's address and the view model takes the addresses of the agents and statistics.
    // Destruction runs in reverse, so the view model goes before what it points to.
    std::shared_ptr<FixedPolicy> policy = std::make_shared<FixedPolicy>(
        std::vector<float>(AgentActionsEntity::NumActionIndices, 0.0F),
        ZelbarAgent::ObservationSize);
    AgentRuntime runtime{policy};
    std::array<ZelbarAgent, 2> agents{ZelbarAgent(&runtime), ZelbarAgent(&runtime)};
    TrainingStatistics statistics;
    std::unique_ptr<LearningViewModel> viewModel;
    bool ended = false;
};

// Expands cell values into the agent's layout, one block of VectorObservationRange floats per
// cell. Cell 2 with value 3 sets index 2 * VectorObservationRange + 3. A value at or above the
// range would land in the next cell's block.
std::vector<float> OneHot(const std::array<std::uint8_t, SelfPlayPosition::NumCells>& cells) {
    std::vector<float> values(ZelbarAgent::ObservationSize, 0.0F);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        values[i * ZelbarAgent::VectorObservationRange + cells[i]] = 1.0F;
    }
    return values;
}

// The compact environment must be indistinguishable from the view model: the same mask and
// observation at every decision, the same rewards to the bit, the same ends and figures.
TEST(SelfPlayEnvironmentAgreement, PlaysRandomGamesExactlyAsTheViewModel) {
    // The fixed seed makes the sequence of draws repeatable, so a failing game number can be
    // reproduced.
    std::mt19937 random(11);
    TrainingStatistics statistics;
    SelfPlayEnvironment environment(&statistics);
    std::map<EpisodeEnd, int> ends;
    for (int game = 0; game < 120; ++game) {
        ViewModelBoard board;
        // The view model's first mover alternates; keep the environment in step with it.
        if (game % 2 == 1) {
            // Ending the first episode and restarting moves the new board on to agent 1 as first
            // mover. The flag is then cleared, so that it reports only the game about to be
            // played.
            board.viewModel->EndEpisodes();
            board.viewModel->Restart();
            board.ended = false;
        }
        ASSERT_EQ(board.CurrentAgent(), environment.FirstAgent());
        while (!environment.IsEpisodeOver()) {
            const int agent = environment.CurrentAgent();
            ASSERT_EQ(board.CurrentAgent(), agent);
            // This span looks into the environment's own array, which Step refills. Sorting
            // therefore works on a copy, and the action is drawn before Step is called.
            const auto legal = environment.LegalActions();
            std::vector<int> sorted(legal.begin(), legal.end());
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(board.LegalActions(), sorted) << "game " << game;
            ASSERT_EQ(board.RecordLegalActions(), sorted) << "game " << game;
            for (int action = 0; action < AgentActionsEntity::NumActionIndices; ++action) {
                // Tests the single-action check against the list for legal and illegal actions
                // alike, since Step relies on IsLegal and not on the list.
                ASSERT_EQ(environment.Position().IsLegal(agent, action),
                          std::binary_search(sorted.begin(), sorted.end(), action))
                    << "game " << game << ", action " << action;
            }
            std::array<std::uint8_t, SelfPlayPosition::NumCells> cells{};
            environment.Observe(cells);
            ASSERT_EQ(board.Observation(), OneHot(cells));
            ASSERT_EQ(board.RecordObservation(), OneHot(cells));
            const int action = legal[random() % legal.size()];
            // Taken before Step, which may add this move's reward to the same account. The runtime
            // likewise hands over what was earned up to the decision, so taking it later would
            // compare different spans.
            const float expected = environment.Rewards(agent).Take();
            ASSERT_EQ(board.Play(action), expected);
            environment.Step(action);
            ASSERT_EQ(board.ended, environment.IsEpisodeOver())
                << "game " << game << ", turn " << environment.CurrentTurn();
            // Step looks for a goal before a perfect game, so after a goal the end kind says
            // nothing about whether the position is also perfect.
            if (environment.End() != EpisodeEnd::Goal) {
                ASSERT_EQ(board.IsPerfectGame(agent), environment.End() == EpisodeEnd::PerfectGame)
                    << "game " << game << ", turn " << environment.CurrentTurn();
            }
            // Once the board has ended, its figures are read from LastEpisodeRewards after the
            // loop instead.
            for (int a = 0; a < 2 && !board.ended; ++a) {
                // Compared without tolerance, so both sides must add the same increments in the
                // same order.
                ASSERT_EQ(board.agents[static_cast<std::size_t>(a)].GetCumulativeReward(),
                          environment.Rewards(a).Cumulative());
            }
        }
        for (int a = 0; a < 2; ++a) {
            const auto& last = board.agents[static_cast<std::size_t>(a)].LastEpisodeRewards();
            EXPECT_EQ(last.Reward(), environment.Rewards(a).Reward());
            EXPECT_EQ(last.Cumulative(), environment.Rewards(a).Cumulative());
        }
        ++ends[environment.End()];
        // The board is new for each game, so a count is 0 or 1. A turn limit records nothing; any
        // other end adds one sample under all three keys, even when the win was not perfect.
        for (const char* key : {TrainingStatistics::WinnerFirst, TrainingStatistics::PerfectFirst,
                                TrainingStatistics::PerfectSecond}) {
            EXPECT_EQ(board.statistics.Count(key),
                      environment.End() == EpisodeEnd::TurnLimit ? 0 : 1);
        }
        if (environment.End() != EpisodeEnd::TurnLimit) {
            // With a single sample the mean is that sample, 1 when the first mover won.
            EXPECT_EQ(board.statistics.Mean(TrainingStatistics::WinnerFirst) == 1.0,
                      environment.Winner() == environment.FirstAgent());
        }
        environment.Restart();
        if (game % 2 == 0) {
            // The next board starts with agent 0 again; so does the environment every other game.
            ASSERT_EQ(environment.FirstAgent(), 1);
        }
    }
    // Guards against the agreement being shown for one kind of end only. Either of the two ends in
    // the second check is enough.
    EXPECT_GT(ends[EpisodeEnd::Goal], 0);
    EXPECT_GT(ends[EpisodeEnd::PerfectGame] + ends[EpisodeEnd::TurnLimit], 0);
}

TEST(SelfPlayEnvironmentEpisodes, AlternatesTheFirstMoverAndKeepsTheColours) {
    SelfPlayEnvironment environment;
    for (int episode = 0; episode < 4; ++episode) {
        EXPECT_EQ(environment.FirstAgent(), episode % 2);
        EXPECT_EQ(environment.CurrentAgent(), episode % 2);
        // Token 0 starts on the same square in odd episodes too, where agent 1 moves first: the
        // order changes, not the sides.
        EXPECT_EQ(environment.Position().SquareOf(0), 0);  // white's token 0 on row 0
        EXPECT_EQ(environment.CurrentTurn(), 0);
        environment.Restart();
    }
}

TEST(SelfPlayEnvironmentEpisodes, RefusesActionsOutsideTheMaskAndAfterTheEnd) {
    SelfPlayEnvironment environment;
    // The refusal comes before the position is touched, so the same environment can be played on
    // below.
    EXPECT_THROW(environment.Step(187), Zelbar::Common::InvalidOperationError);  // row 0 goal
    std::mt19937 random(2);
    // Ends at the latest through the turn limit. While the episode runs the legal list is not
    // empty, so the remainder never divides by zero.
    while (!environment.IsEpisodeOver()) {
        const auto legal = environment.LegalActions();
        environment.Step(legal[random() % legal.size()]);
    }
    EXPECT_TRUE(environment.LegalActions().empty());
    // The end of the episode is tested first, so the choice of action does not matter here.
    EXPECT_THROW(environment.Step(0), Zelbar::Common::InvalidOperationError);
}

}  // namespace
}  // namespace Zelbar::Learning
