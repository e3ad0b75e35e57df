/*
 * Checks a LearningViewModel by playing scripted moves on a 5x6 board and reading back masks,
 * rewards, turns, statistics and published events. The fixture joins two agents, one runtime and
 * one policy; a test may lay out its own position, then Play raises one logit, asks the view model
 * for a decision and steps the runtime, which hands the action to the agent. Subscriptions made in
 * SetUp collect what the view model publishes, so the tests compare those lists and counters with
 * the position. An ended episode only raises CanRestart: a test that wants another one calls
 * Restart itself.
 */
#include "Learning/LearningViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Errors.h"
#include "FixedPolicy.h"
#include "Learning/AgentRuntime.h"

namespace Zelbar::Learning {
namespace {

using Match::TokenEntity;
using Match::TokenPtr;
using Testing::FixedPolicy;

// One token of a test position. The first letter of id, w or b, names the owner, and x and z are
// board squares as white sees them, x from 0 to 4 and z from 0 to 5.
struct Placed {
    const char* id;
    int x;
    int z;
};

// A board with both agents on one runtime whose policy plays whatever action the test names.
class LearningViewModelTest : public testing::Test {
protected:
    // The player ids are set before the view model is built, and the subscriptions are made before
    // the first Restart so that they also hear what the first episode publishes.
    void SetUp() override {
        white.PlayerId = "w";
        black.PlayerId = "b";
        viewModel = std::make_unique<LearningViewModel>("5x6", &white, &black, &statistics);
        // Counts the episodes that have ended, not the calls of Restart.
        viewModel->CanRestart.Subscribe([this](bool value) {
            EXPECT_TRUE(value);
            ++restarts;
        });
        viewModel->InfoLog.Subscribe([this](const std::string& line) { info.push_back(line); });
        viewModel->ErrorLog.Subscribe([this](const std::string& line) { errors.push_back(line); });
        viewModel->TokenTo.Subscribe([this](const TokenEntity& token) { moved.push_back(token); });
        viewModel->Restart();
    }

    // Plays an action of the agent due to decide; the runtime must deliver exactly that one.
    void Play(int action) {
        // The policy is shared with the runtime, so changing its logits here steers the next Step.
        // Clearing the others first leaves the named action as the single highest one. A failed
        // ASSERT below leaves only Play, not the test that called it.
        policy->Logits.assign(AgentActionsEntity::NumActionIndices, 0.0F);
        policy->Logits[static_cast<std::size_t>(action)] = 1.0F;
        viewModel->MakeDecision();
        const auto results = runtime.Step();
        ASSERT_EQ(results.size(), 1U);
        ASSERT_EQ(results[0].status, DecisionStatus::Delivered);
        ASSERT_EQ(results[0].action, action);
    }

    // The action of a move between board squares as the mover's network numbers it.
    static int Action(const ZelbarAgent& agent, int fromX, int fromZ, int toX, int toZ,
                      bool goal = false) {
        // Black's network sees the board turned by half a turn, so its forward also runs towards
        // higher z: black's move (0,5) to (0,4) is numbered as (4,0) to (4,1).
        if (agent.PlayerId == "b") {
            std::tie(fromX, fromZ, toX, toZ) =
                std::make_tuple(4 - fromX, 5 - fromZ, 4 - toX, 5 - toZ);
        }
        return ZelbarAgent::ActionsEntity.GetActionIndex(fromX, fromZ, toX, toZ, goal);
    }

    // Asks the agent for its mask as a decision would and returns the enabled indices in ascending
    // order, so an expected list must be sorted too. Collecting the mask can itself end the
    // episode when the board is broken or no action is left.
    std::vector<int> Legal(ZelbarAgent& agent) {
        ActionMasker masker(AgentActionsEntity::NumActionIndices);
        agent.CollectDiscreteActionMasks(masker);
        std::vector<int> legal;
        for (int a = 0; a < AgentActionsEntity::NumActionIndices; ++a) {
            if (masker.IsEnabled(a)) {
                legal.push_back(a);
            }
        }
        return legal;
    }

    // Replaces the position; tokens are stacked in the order listed. Every token of both sides
    // must be placed.
    void SetPosition(const std::vector<Placed>& placed) {
        // The view model keeps the position twice, by token id and by square. Both hold the same
        // shared token, so a change made through one is seen through the other.
        Zelbar::Common::OrderedMap<TokenPtr> tokens;
        Match::TokensMap map(5, std::vector<std::vector<TokenPtr>>(6));
        for (const auto& p : placed) {
            auto token = std::make_shared<TokenEntity>();
            token->id = p.id;
            token->playerId = std::string(p.id).substr(0, 1);
            token->positionX = p.x;
            token->positionZ = p.z;
            // The height of the stack before the push is the token's level: the first token on a
            // square gets 0, the second 1, the third 2.
            token->positionY = static_cast<int>(map[p.x][p.z].size());
            token->height = 1;
            map[p.x][p.z].push_back(token);
            tokens.Set(p.id, token);
        }
        // Only the position is replaced. Whose turn it is, the turn count and the rewards earned
        // so far carry on.
        viewModel->TokensInfo.emplace(tokens, map, "w", "b", 5);
    }

    // The reference points into the current position, so copy the token if it has to be compared
    // after a move or kept past SetPosition.
    const TokenEntity& Token(const char* id) const { return *viewModel->TokensInfo->Tokens.At(id); }

    // The test keeps its own pointer to the policy it gives the runtime; that is how Play can
    // change the logits later.
    std::shared_ptr<FixedPolicy> policy = std::make_shared<FixedPolicy>(
        std::vector<float>(AgentActionsEntity::NumActionIndices, 0.0F),
        ZelbarAgent::ObservationSize);
    // Members are destroyed in reverse order, so the view model goes before the agents it points
    // to, and the agents go before their runtime.
    AgentRuntime runtime{policy};
    ZelbarAgent white{&runtime};
    ZelbarAgent black{&runtime};
    TrainingStatistics statistics;
    std::unique_ptr<LearningViewModel> viewModel;
    int restarts = 0;
    std::vector<std::string> info;
    std::vector<std::string> errors;
    std::vector<TokenEntity> moved;
};

// Black's tokens in the corners of its home row stay out of the way of the tests' moves.
const std::vector<Placed> kQuietBlack = {
    {"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 5}, {"b-3", 1, 5}, {"b-4", 0, 5}};

// Whites come first in the result, so on a shared square they lie under the blacks. A position
// that needs a white token on top of a black one must list that black token among the whites.
std::vector<Placed> With(std::vector<Placed> whites, const std::vector<Placed>& blacks) {
    whites.insert(whites.end(), blacks.begin(), blacks.end());
    return whites;
}

// White opens episodes 0 and 2, black 1 and 3. The home rows must not swap with the opening: w-0
// starts on row 0 and b-0 on row 5 in each of the four.
TEST_F(LearningViewModelTest, FirstMoverAlternatesWhileTheColoursStay) {
    for (int episode = 0; episode < 4; ++episode) {
        ZelbarAgent* first = episode % 2 == 0 ? &white : &black;
        EXPECT_EQ(viewModel->FirstAgent(), first);
        EXPECT_EQ(viewModel->NextDecisionAgent(), first);
        EXPECT_TRUE(viewModel->IsDecisionDue());
        EXPECT_EQ(viewModel->CurrentTurn(), 0);
        EXPECT_EQ(Token("w-0").positionZ, 0);
        EXPECT_EQ(Token("b-0").positionZ, 5);
        viewModel->EndEpisodes();
        EXPECT_EQ(restarts, episode + 1);  // raised once both agents have begun again
        viewModel->Restart();
    }
}

// The stranger shares the runtime but was never given to the view model, so there is no opponent
// to name and the call must throw instead of picking one of the two.
TEST_F(LearningViewModelTest, GetOpponentAgentRejectsAStranger) {
    ZelbarAgent stranger(&runtime);
    EXPECT_EQ(viewModel->GetOpponentAgent(&white), &black);
    EXPECT_EQ(viewModel->GetOpponentAgent(&black), &white);
    EXPECT_THROW(viewModel->GetOpponentAgent(&stranger), Zelbar::Common::InvalidOperationError);
}

TEST_F(LearningViewModelTest, MaskOffersOnlyGoalEntriesWhenThereAreAny) {
    // White's token 2 stands in its goal row; black's token 0 (black's goal row is 0) too.
    SetPosition(With({{"w-0", 0, 0}, {"w-1", 1, 0}, {"w-2", 2, 5}, {"w-3", 3, 0}, {"w-4", 4, 1}},
                     {{"b-0", 0, 0}, {"b-1", 3, 3}, {"b-2", 2, 3}, {"b-3", 1, 3}, {"b-4", 0, 3}}));
    // A goal entry is numbered with the same square as from and to plus the goal flag. White's
    // free tokens w-1, w-3 and w-4 have square moves as well, but the one goal entry displaces
    // them.
    EXPECT_EQ(Legal(white), std::vector<int>{Action(white, 2, 5, 2, 5, true)});
    // b-0 stands on w-0, so w-0 is covered; black's goal action is mirrored: 187.
    EXPECT_EQ(Legal(black), std::vector<int>{187});
}

TEST_F(LearningViewModelTest, MaskListsEverySquareMoveOfUncoveredTokensButNotOntoFullStacks) {
    // w-0 alone at (0,2); w-4 tops a full stack at (1,2); w-1 is covered by b-1.
    SetPosition({{"w-0", 0, 2},
                 {"w-1", 3, 3},
                 {"b-1", 3, 3},
                 {"w-2", 1, 2},
                 {"w-3", 1, 2},
                 {"w-4", 1, 2},
                 {"b-0", 4, 5},
                 {"b-2", 2, 5},
                 {"b-3", 1, 5},
                 {"b-4", 0, 5}});
    // Twelve entries are expected: four for w-0 and eight for w-4. The covered w-1, w-2 and w-3
    // add nothing.
    std::vector<int> expected;
    // On the left edge w-0 has five neighbouring squares, and (1,2) drops out because its stack of
    // three takes no more.
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{0, 3}, {0, 1}, {1, 3}, {1, 1}}) {
        expected.push_back(Action(white, 0, 2, x, z));  // not onto the full stack at (1,2)
    }
    // Being on a full stack does not stop its top token from leaving. From (1,2) the eight
    // neighbours span columns 0 to 2 and rows 1 to 3, and w-0's own square (0,2) is among them,
    // since a token may step onto one of its own side.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            if ((dx != 0 || dz != 0) && 1 + dx >= 0) {
                expected.push_back(Action(white, 1, 2, 1 + dx, 2 + dz));
            }
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Legal(white), expected);
}

// One white move and the exact reward it must earn.
struct RewardCase {
    const char* name;
    // Left empty, the case plays from the position that Restart has set up.
    std::vector<Placed> position;
    std::array<int, 4> move;  // white's from x, z and to x, z
    float expected;
};

// The sums are formed as the view model forms them, in 32-bit floats.
float Sum(std::initializer_list<float> parts) {
    // The results are compared exactly, and float addition rounds at each step, so list the parts
    // in the order in which the view model adds them, zeros included.
    float total = 0.0F;
    for (const float part : parts) {
        total += part;
    }
    return total;
}

// Inherits the whole fixture, so each case starts with a fresh view model and white to move.
class LearningViewModelRewards : public LearningViewModelTest,
                                 public testing::WithParamInterface<RewardCase> {};

TEST_P(LearningViewModelRewards, ShapesTheRewardOfASquareMove) {
    const RewardCase& c = GetParam();
    if (!c.position.empty()) {
        SetPosition(c.position);
    }
    // White opens the first episode, so one move is enough. With nothing earned before it, the
    // step reward and the cumulative reward must be equal.
    Play(Action(white, c.move[0], c.move[1], c.move[2], c.move[3]));
    EXPECT_EQ(white.GetReward(), c.expected);
    EXPECT_EQ(white.GetCumulativeReward(), c.expected);
    EXPECT_EQ(black.GetReward(), 0.0F);
    EXPECT_EQ(viewModel->NextDecisionAgent(), &black);
    EXPECT_EQ(viewModel->CurrentTurn(), 1);
    EXPECT_EQ(restarts, 0);
}

// White's counterpart to the row above: its five tokens side by side on row 0.
const std::vector<Placed> kHomeWhite = {
    {"w-0", 0, 0}, {"w-1", 1, 0}, {"w-2", 2, 0}, {"w-3", 3, 0}, {"w-4", 4, 0}};

// Forward goes up one row for 0.01, and the sideways step onto w-1 earns 0. In Exposed the same
// kind of step ends beside b-4 at (2,3) and costs 0.1. Mount climbs diagonally onto two black
// tokens: 0.01 + 0.1. VictoryPosition completes a stack of three on row 4, next to white's goal
// row: 0.01, no mount part, then 0.1. The last argument turns the name field into the test's name,
// so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LearningViewModelRewards,
    testing::Values(
        RewardCase{"Forward", {}, {0, 0, 0, 1}, LearningViewModel::ForwardReward},
        RewardCase{"OntoOwnTokenWithNoOpponentNear", {}, {0, 0, 1, 0}, 0.0F},
        RewardCase{
            "Exposed",
            With({{"w-0", 0, 2}, {"w-1", 1, 2}, {"w-2", 2, 0}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                 {{"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 5}, {"b-3", 1, 5}, {"b-4", 2, 3}}),
            {0, 2, 1, 2},
            Sum({0.0F, -LearningViewModel::MountReward})},
        RewardCase{
            "Mount",
            With({{"w-0", 0, 2}, {"w-1", 1, 0}, {"w-2", 2, 0}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                 {{"b-4", 1, 3}, {"b-3", 1, 3}, {"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 5}}),
            {0, 2, 1, 3},
            Sum({LearningViewModel::ForwardReward, LearningViewModel::MountReward})},
        RewardCase{"VictoryPosition",
                   With({{"w-0", 0, 3},
                         {"w-1", 1, 4},
                         {"b-4", 1, 4},
                         {"w-2", 2, 0},
                         {"w-3", 3, 0},
                         {"w-4", 4, 0}},
                        {{"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 5}, {"b-3", 1, 5}}),
                   {0, 3, 1, 4},
                   Sum({LearningViewModel::ForwardReward, 0.0F,
                        LearningViewModel::VictoryPositionReward})}),
    [](const testing::TestParamInfo<RewardCase>& param) { return std::string(param.param.name); });

// Widening a float to a double is exact, so these literals are the stored values. A constant held
// as the double 0.01 or 0.1 would not match them.
TEST_F(LearningViewModelTest, RewardConstantsAreTheirThirtyTwoBitValues) {
    EXPECT_EQ(static_cast<double>(LearningViewModel::ForwardReward), 0.009999999776482582);
    EXPECT_EQ(static_cast<double>(LearningViewModel::MountReward), 0.10000000149011612);
    EXPECT_EQ(static_cast<double>(LearningViewModel::VictoryPositionReward), 0.10000000149011612);
}

TEST_F(LearningViewModelTest, BlacksForwardIsTowardsRowZero) {
    // Ending the untouched first episode hands the opening move of the next one to black.
    viewModel->EndEpisodes();
    viewModel->Restart();
    ASSERT_EQ(viewModel->NextDecisionAgent(), &black);
    // On the board this lowers z from 5 to 4, yet it must pay the same as white's step to a higher
    // row.
    Play(Action(black, 0, 5, 0, 4));
    EXPECT_EQ(black.GetReward(), LearningViewModel::ForwardReward);
    EXPECT_EQ(Token("b-4").positionZ, 4);
    EXPECT_EQ(viewModel->NextDecisionAgent(), &white);
}

TEST_F(LearningViewModelTest, MountsArePaidAgainOnEveryMoveWhileTheyStand) {
    SetPosition(With({{"w-0", 0, 2}, {"w-1", 1, 0}, {"w-2", 2, 0}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                     {{"b-4", 1, 3}, {"b-3", 1, 3}, {"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 5}}));
    // White lands on the two black tokens at (1,3) and earns its first mount reward; black's reply
    // at the other edge leaves that stack alone.
    Play(Action(white, 0, 2, 1, 3));
    Play(Action(black, 4, 5, 4, 4));
    Play(Action(white, 4, 0, 4, 1));  // elsewhere: forward, and the mount still stands
    // The step reward covers this move only, 0.01 + 0.1. Had the first move's reward still been in
    // it, it would be twice as large.
    EXPECT_EQ(white.GetReward(),
              Sum({LearningViewModel::ForwardReward, LearningViewModel::MountReward}));
}

TEST_F(LearningViewModelTest, AMoveUpdatesBothMapsAndPublishesTheToken) {
    // w-0 steps onto w-1, so its old square must become empty and it must lie at index 1 of the
    // new stack, with positionY 1 to match.
    Play(Action(white, 0, 0, 1, 0));
    const auto& tokensMap = viewModel->TokensInfo->TokensMap;
    EXPECT_TRUE(tokensMap[0][0].empty());
    ASSERT_EQ(tokensMap[1][0].size(), 2U);
    EXPECT_EQ(tokensMap[1][0][1]->id, "w-0");
    EXPECT_EQ(Token("w-0").positionX, 1);
    EXPECT_EQ(Token("w-0").positionY, 1);
    ASSERT_EQ(moved.size(), 1U);
    // The event carried the token as it stands after the move, not before it.
    EXPECT_EQ(moved[0], Token("w-0"));
}

TEST_F(LearningViewModelTest, GoalEntryWinsAndALoserInCreditHasItsRewardSetToMinusOne) {
    SetPosition(With({{"w-0", 0, 0}, {"w-1", 1, 0}, {"w-2", 2, 4}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                     kQuietBlack));
    Play(Action(white, 2, 4, 2, 5));  // onto b-2, into the goal row
    Play(Action(black, 0, 5, 0, 4));  // black is in credit: 0.01
    Play(Action(white, 2, 5, 2, 5, true));
    ASSERT_EQ(restarts, 1);
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(moved.back().isOnGoal);
    // The winner's last step is worth 1, on top of the 0.01 it had for entering the goal row.
    EXPECT_EQ(white.LastEpisodeRewards().Reward(), 1.0F);
    EXPECT_EQ(white.LastEpisodeRewards().Cumulative(),
              Sum({LearningViewModel::ForwardReward, 1.0F}));
    EXPECT_EQ(black.LastEpisodeRewards().Reward(), -1.0F);
    // Setting a reward adds the difference to the cumulative value: black had 0.01, so -1 - 0.01
    // is added and it ends near -1. Simply adding -1 would leave it near -0.99.
    EXPECT_EQ(black.LastEpisodeRewards().Cumulative(),
              LearningViewModel::ForwardReward + (-1.0F - LearningViewModel::ForwardReward));
    EXPECT_EQ(white.GetCumulativeReward(), 0.0F);  // the next episode starts afresh
    EXPECT_EQ(statistics.Mean(TrainingStatistics::WinnerFirst), 1.0);
    EXPECT_EQ(statistics.Mean(TrainingStatistics::WinnerSecond), 0.0);
    // A win by goal entry is recorded as a 0 for the perfect game, not left out.
    EXPECT_EQ(statistics.Mean(TrainingStatistics::PerfectFirst), 0.0);
    EXPECT_EQ(statistics.Mean(TrainingStatistics::PerfectSecond), 0.0);
}

TEST_F(LearningViewModelTest, ALoserWithoutCreditHasMinusOneAdded) {
    SetPosition(With({{"w-0", 0, 0}, {"w-1", 1, 0}, {"w-2", 2, 5}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                     {{"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 3}, {"b-3", 1, 5}, {"b-4", 0, 5}}));
    // AssignRewards is called directly here, so the episode goes on and the rewards can be read
    // from the agents and built up over two calls.
    viewModel->AssignRewards(&white, &black, false);  // nothing earned: -1 is added to 0
    EXPECT_EQ(black.GetReward(), -1.0F);
    black.AddReward(-0.5F);
    viewModel->AssignRewards(&white, &black, false);
    // -1 and -0.5 make -1.5, and the second call adds another -1. A loser in debt keeps its debt;
    // setting the reward would have given -1.
    EXPECT_EQ(black.GetReward(), -2.5F);
}

TEST_F(LearningViewModelTest, StatisticsCreditTheFirstOrTheSecondMover) {
    // Episode 1: white moves first and wins; episode 2: black moves first, white wins again.
    for (int episode = 0; episode < 2; ++episode) {
        // Laid out again in each pass, because Restart brings back the starting position.
        SetPosition(
            With({{"w-0", 0, 0}, {"w-1", 1, 0}, {"w-2", 2, 5}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                 {{"b-0", 4, 5}, {"b-1", 3, 5}, {"b-2", 2, 3}, {"b-3", 1, 4}, {"b-4", 0, 4}}));
        // True only in the second episode. Black's step is a filler that passes the turn to white
        // without touching w-2.
        if (viewModel->NextDecisionAgent() == &black) {
            Play(Action(black, 4, 5, 4, 4));
        }
        Play(Action(white, 2, 5, 2, 5, true));
        ASSERT_EQ(restarts, episode + 1);
        viewModel->Restart();
    }
    // White won both, once as first and once as second mover, so each statistic holds one 1 and
    // one 0.
    EXPECT_EQ(statistics.Mean(TrainingStatistics::WinnerFirst), 0.5);
    EXPECT_EQ(statistics.Mean(TrainingStatistics::WinnerSecond), 0.5);
    // Both wins left a sample here although neither was a perfect game.
    EXPECT_EQ(statistics.Count(TrainingStatistics::PerfectSecond), 2);
}

TEST_F(LearningViewModelTest, CoveringTheLastFreeTokenWinsAPerfectGameWithoutTheShapedReward) {
    // Four black tokens already lie under white ones, which leaves b-4 as black's only free token.
    // White's step from (0,3) to (0,4) covers it.
    SetPosition({{"b-0", 2, 2},
                 {"w-1", 2, 2},
                 {"b-1", 3, 2},
                 {"w-2", 3, 2},
                 {"b-2", 4, 2},
                 {"w-3", 4, 2},
                 {"b-3", 1, 2},
                 {"w-4", 1, 2},
                 {"b-4", 0, 4},
                 {"w-0", 0, 3}});
    Play(Action(white, 0, 3, 0, 4));
    ASSERT_EQ(restarts, 1);
    // Exactly 1: the step also went forward, but its 0.01 must not be paid when the move wins the
    // game.
    EXPECT_EQ(white.LastEpisodeRewards().Cumulative(), 1.0F);
    EXPECT_EQ(black.LastEpisodeRewards().Cumulative(), -1.0F);
    EXPECT_EQ(statistics.Mean(TrainingStatistics::PerfectFirst), 1.0);
    EXPECT_EQ(statistics.Mean(TrainingStatistics::PerfectSecond), 0.0);
}

TEST_F(LearningViewModelTest, AnAgentWithoutALegalActionLosesAsByAPerfectGame) {
    // Black has to be the one to decide, so the first episode is ended unplayed. That accounts for
    // one of the two restarts counted below.
    viewModel->EndEpisodes();
    viewModel->Restart();
    ASSERT_EQ(viewModel->NextDecisionAgent(), &black);
    // Black's only free token, in the corner (0,5), is walled in by three full stacks.
    SetPosition({{"b-1", 1, 5},
                 {"b-2", 1, 5},
                 {"w-0", 1, 5},
                 {"b-3", 0, 4},
                 {"b-4", 0, 4},
                 {"w-1", 0, 4},
                 {"w-2", 1, 4},
                 {"w-3", 1, 4},
                 {"w-4", 1, 4},
                 {"b-0", 0, 5}});
    // A copy, because a reference would only compare the token with itself afterwards.
    const TokenEntity before = Token("b-0");
    // Play does not fit here, as there is no legal action to name. The loss is found while the
    // decision is being prepared.
    viewModel->MakeDecision();
    runtime.Step();
    // The runtime still delivers a choice from the unset mask; the ended episode ignores it.
    ASSERT_EQ(restarts, 2);
    EXPECT_EQ(Token("b-0"), before);
    ASSERT_EQ(info.size(), 1U);
    EXPECT_EQ(info[0].front(), '[');  // the tokens map as JSON
    EXPECT_EQ(white.LastEpisodeRewards().Reward(), 1.0F);
    EXPECT_EQ(black.LastEpisodeRewards().Cumulative(), -1.0F);
    // White won as second mover. A mean of 1 also shows that the episode ended by hand left no
    // zero behind.
    EXPECT_EQ(statistics.Mean(TrainingStatistics::WinnerSecond), 1.0);
    EXPECT_EQ(statistics.Mean(TrainingStatistics::PerfectSecond), 1.0);
    // Having no move is a regular way to lose, not an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(LearningViewModelTest, TheTwoHundredAndFirstMoveEndsTheEpisodeWithBothRewardsZero) {
    for (int move = 0; move < 201; ++move) {
        // Checked before each move, the last one at move 200, so two hundred completed moves must
        // not end the episode.
        ASSERT_EQ(restarts, 0) << "move " << move;
        const bool isWhite = move % 2 == 0;
        // The pattern repeats every four moves: white out, black out, white back, black back. Move
        // 200 gives 100 % 2 == 0, so white steps out again.
        const bool out = (move / 2) % 2 == 0;  // each side steps out of its corner and back
        if (isWhite) {
            Play(out ? Action(white, 0, 0, 0, 1) : Action(white, 0, 1, 0, 0));
        } else {
            Play(out ? Action(black, 0, 5, 0, 4) : Action(black, 0, 4, 0, 5));
        }
    }
    EXPECT_EQ(restarts, 1);
    // The last move was white's forward step: replaced by 0.
    EXPECT_EQ(white.LastEpisodeRewards().Reward(), 0.0F);
    EXPECT_EQ(black.LastEpisodeRewards().Reward(), 0.0F);
    // Nobody won, so no sample is recorded, not even a 0.
    EXPECT_EQ(statistics.Count(TrainingStatistics::WinnerFirst), 0);
}

TEST_F(LearningViewModelTest, AnActionFromAnEmptySquareIsLoggedAndEndsTheEpisodes) {
    Play(Action(white, 0, 0, 0, 1));
    // The 0.01 of the forward step; ending on a bad action must neither take it away nor add to
    // it.
    const float earned = white.GetCumulativeReward();
    viewModel->MakeDecision();  // black's turn; the action below comes from its empty (2,3)
    const float action[] = {static_cast<float>(Action(black, 2, 3, 2, 2))};
    // Given straight to the agent, past the runtime, since the point is an action that no legal
    // decision would produce. The decision asked for above is still waiting at this moment.
    black.OnActionReceived(action);
    ASSERT_EQ(restarts, 1);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.back(),
              "================ ActionIndex: " + std::to_string(static_cast<int>(action[0])));
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(white.LastEpisodeRewards().Cumulative(), earned);  // as accumulated
    EXPECT_EQ(statistics.Count(TrainingStatistics::WinnerFirst), 0);
    EXPECT_TRUE(runtime.Step().empty());  // the pending decision went with the episode
}

TEST_F(LearningViewModelTest, AnActionOutsideTheMaskIsAnErrorAndMovesNothing) {
    // White's (0,0) holds a token, but (0,0) to (1,1) is off the mask: (1,1) holds a full stack.
    SetPosition(With({{"w-0", 0, 0}, {"w-1", 1, 1}, {"w-2", 1, 1}, {"w-3", 1, 1}, {"w-4", 4, 0}},
                     kQuietBlack));
    viewModel->MakeDecision();
    const float action[] = {static_cast<float>(Action(white, 0, 0, 1, 1))};
    // Handed over directly as well, so that the mask does not filter the action on its way.
    white.OnActionReceived(action);
    EXPECT_EQ(restarts, 1);
    ASSERT_EQ(errors.size(), 1U);
    // The action is refused before the position is touched, so the token stays and no move is
    // published.
    EXPECT_EQ(Token("w-0").positionX, 0);
    EXPECT_TRUE(moved.empty());
}

TEST_F(LearningViewModelTest, ABoardWithoutEveryTokenOnceIsAnError) {
    // The first pass loses a token and the second doubles one. The errors are cleared between
    // passes but restarts keeps counting, hence 1 and then 2.
    for (const bool twice : {false, true}) {
        errors.clear();
        auto placed = With(kHomeWhite, kQuietBlack);
        if (twice) {
            placed.push_back({"w-0", 0, 1});  // the map holds w-0 on two squares
        }
        SetPosition(placed);
        if (!twice) {
            // b-4 is still known by its id; only its square has been emptied, so the two views of
            // the position disagree.
            viewModel->TokensInfo->TokensMap[0][5].clear();  // b-4 is off the map
        }
        ActionMasker masker(AgentActionsEntity::NumActionIndices);
        // Collecting the mask is what checks the board, so no move is needed to bring out the
        // error.
        white.CollectDiscreteActionMasks(masker);
        EXPECT_EQ(errors.size(), 1U) << "twice " << twice;
        EXPECT_EQ(restarts, twice ? 2 : 1);
    }
}

// On screen the steps of a move wait for their timers: the selection after 0.25 s, the arrival
// (and with it the reward and the next decision) after 0.5 s, a goal entry with the selection.
TEST_F(LearningViewModelTest, OnScreenTheStepsOfAMoveWaitForTheirDelays) {
    std::vector<std::pair<int, std::function<void()>>> pending;
    // Stands in for the timers: each step is kept with its delay until the test runs it.
    viewModel->SetDelay([&pending](int milliseconds, std::function<void()> step) {
        pending.emplace_back(milliseconds, std::move(step));
    });
    std::vector<std::string> selected;
    viewModel->TokenFrom.Subscribe([&](const TokenEntity& token) { selected.push_back(token.id); });
    const auto runAll = [&pending] {
        // The list is swapped for an empty one first, so a step that schedules another adds to the
        // new list and not to the one being walked.
        auto steps = std::exchange(pending, {});
        for (auto& [milliseconds, step] : steps) {
            step();
        }
    };
    SetPosition(With({{"w-0", 0, 0}, {"w-1", 1, 0}, {"w-2", 2, 4}, {"w-3", 3, 0}, {"w-4", 4, 0}},
                     kQuietBlack));
    Play(Action(white, 2, 4, 2, 5));
    ASSERT_EQ(pending.size(), 2U);
    EXPECT_EQ(pending[0].first, LearningViewModel::TokenFromDelayMs);
    EXPECT_EQ(pending[1].first, LearningViewModel::TokenToDelayMs);
    EXPECT_EQ(Token("w-2").positionZ, 5);  // the position moves at once, the board not yet
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(moved.empty());
    // The turn does not pass until the arrival step has run, so no decision can be taken in the
    // middle of a move.
    EXPECT_FALSE(viewModel->IsDecisionDue());
    runAll();
    EXPECT_EQ(selected, std::vector<std::string>{"w-2"});
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(viewModel->NextDecisionAgent(), &black);
    EXPECT_TRUE(viewModel->IsDecisionDue());
    EXPECT_FLOAT_EQ(white.GetReward(), LearningViewModel::ForwardReward);

    // Black has to answer before white may enter the goal, and its steps must be run too, or
    // white's decision would not be due.
    Play(Action(black, 0, 5, 0, 4));
    runAll();
    Play(Action(white, 2, 5, 2, 5, true));
    ASSERT_EQ(pending.size(), 2U);
    EXPECT_EQ(pending[0].first, LearningViewModel::TokenFromDelayMs);
    EXPECT_EQ(pending[1].first, LearningViewModel::TokenFromDelayMs);
    // The position is already won, but the end of the episode is one of the two waiting steps.
    EXPECT_EQ(restarts, 0);  // the episode ends with the entry shown
    runAll();
    EXPECT_EQ(selected.back(), "w-2");
    EXPECT_TRUE(moved.back().isOnGoal);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(statistics.Count(TrainingStatistics::WinnerFirst), 1);
}

// Works without the fixture, because the constructor itself is under test: another board size or a
// missing agent must throw.
TEST(LearningViewModelBoard, AcceptsOnlyTheBoardTheNetworkKnows) {
    AgentRuntime runtime;
    ZelbarAgent a(&runtime);
    ZelbarAgent b(&runtime);
    EXPECT_THROW(LearningViewModel("6x7", &a, &b), Zelbar::Common::InvalidOperationError);
    EXPECT_THROW(LearningViewModel("5x6", &a, nullptr), Zelbar::Common::InvalidOperationError);
    LearningViewModel viewModel("5x6", &a, &b);
    EXPECT_FALSE(viewModel.IsDecisionDue());  // nothing happens before the first restart
}

}  // namespace
}  // namespace Zelbar::Learning
