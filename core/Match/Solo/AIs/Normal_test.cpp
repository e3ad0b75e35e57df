/*
 * Checks Normal against expected squares, actions and messages, and against MatchRules as the
 * judge of what is legal. NormalSide joins a policy with fixed scores, a runtime, an agent and a
 * Normal, and records what Normal publishes. A test first arms the side with the tokens of a
 * match. It then reads observations and masks, feeds an action through the agent directly, or
 * takes the whole road in Play, where the runtime's step brings the result.
 */
#include "Match/Solo/AIs/Normal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <variant>
#include <vector>

#include "Common/Errors.h"
#include "FixedPolicy.h"
#include "Learning/MlpPolicy.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "MatchBuilder.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Learning::ActionMasker;
using Learning::AgentRuntime;
using Learning::VectorSensor;
using Learning::ZelbarAgent;
using Testing::FixedPolicy;
using Testing::MatchBuilder;

constexpr int NumActions = Learning::AgentActionsEntity::NumActionIndices;

// One side of a solo match played by Normal, with its agent, runtime and recorded moves.
class NormalSide {
public:
    // Members are built in the order they are declared, so the runtime is there before the agent
    // is attached to it, and the agent before Normal. Destruction runs the other way, which keeps
    // the agent alive as long as Normal. All scores start at 0, so a test prefers an action by
    // raising its entry in Logits.
    NormalSide(const std::string& aiId, const std::string& playerId,
               const std::string& firstPlayerId)
        : policy(std::make_shared<FixedPolicy>(std::vector<float>(NumActions, 0.0F),
                                               ZelbarAgent::ObservationSize)),
          runtime(policy),
          agent(&runtime),
          normal(5, 6, aiId, playerId, firstPlayerId, &agent) {
        // The handler keeps this, so a side must stay where it was built; after a copy it would
        // still write to the old object.
        normal.Behavior.Subscribe(
            [this](const BehaviorResult& result) { results.push_back(result); });
    }

    // Gives Normal the position that later observation, mask and decode calls are about. One call
    // serves many of them, as the loop over unmasked actions shows, but a changed board is armed
    // again.
    void Arm(const MatchEntity& match) { normal.MoveTokenRequest(match.tokens, match.TokensMap()); }

    std::vector<float> Observation() {
        VectorSensor sensor;
        agent.CollectObservations(sensor);
        return sensor.Observations();
    }

    // The masker is new on each call, so actions closed for an earlier position do not carry over
    // into this one.
    std::set<int> Unmasked() {
        ActionMasker masker(NumActions);
        agent.CollectDiscreteActionMasks(masker);
        std::set<int> actions;
        for (int a = 0; a < NumActions; ++a) {
            if (masker.IsEnabled(a)) {
                actions.insert(a);
            }
        }
        return actions;
    }

    // The whole road: arm, decide, let the runtime step, return the one published result.
    BehaviorResult Play(const MatchEntity& match) {
        results.clear();
        Arm(match);
        normal.MakeDecision();
        runtime.Step();
        EXPECT_EQ(results.size(), 1U);
        return results.empty() ? BehaviorResult{} : results.front();
    }

    // Skips the policy and the runtime, so a masked action can be tried too and a decoding error
    // reaches the caller. The side must be armed first. at(0) throws when nothing was published,
    // and std::get when the result is an error, so neither goes unseen.
    AIBehaviorEntity Decode(int action) {
        results.clear();
        const float vectorAction[] = {static_cast<float>(action)};
        agent.OnActionReceived(vectorAction);
        return std::get<AIBehaviorEntity>(results.at(0));
    }

    std::shared_ptr<FixedPolicy> policy;
    AgentRuntime runtime;
    ZelbarAgent agent;
    Normal normal;
    std::vector<BehaviorResult> results;
};

MoveEntity AsMove(const AIBehaviorEntity& behavior) {
    const TokenEntity& to = *behavior.MoveTo;
    return MoveEntity{to.id, to.isOnGoal, to.positionX, to.positionY, to.positionZ};
}

// Reads each run of 11 floats as a one-hot code and returns the place of its 1. In the starting
// position 10 marks an empty cell. A group without a 1 gives 11, which no test expects. The length
// must be a multiple of 11, because the last group is read to its full width.
std::vector<int> Groups(const std::vector<float>& observation) {
    std::vector<int> values;
    for (std::size_t g = 0; g * 11 < observation.size(); ++g) {
        const auto begin = observation.begin() + static_cast<std::ptrdiff_t>(g * 11);
        EXPECT_EQ(std::count(begin, begin + 11, 1.0F), 1) << "group " << g;
        values.push_back(static_cast<int>(std::find(begin, begin + 11, 1.0F) - begin));
    }
    return values;
}

// A deep copy, so that moves on it leave the original's shared tokens alone.
MatchEntity DeepCopy(const MatchEntity& match) {
    MatchEntity copy = match;
    // Copying the match copies only the pointers to the tokens, so each entry is then pointed at a
    // clone of its own.
    for (auto& [id, token] : copy.tokens) {
        token = TokenEntity::CloneEntity(*token);
    }
    return copy;
}

TEST(NormalTest, GetPositionWalksRowsThenLevelsThenColumns) {
    struct Case {
        int index;
        bool inverse;
        std::tuple<int, int, int> xyz;
    };
    // An index is z * 15 + y * 5 + x: 14 is 0 * 15 + 2 * 5 + 4, so (4, 2, 0). The inverse turns x
    // into 4 - x and z into 5 - z and keeps the level: 16 is (1, 0, 1), which becomes (3, 0, 4).
    const Case cases[] = {{0, false, {0, 0, 0}},  {4, false, {4, 0, 0}},  {5, false, {0, 1, 0}},
                          {14, false, {4, 2, 0}}, {15, false, {0, 0, 1}}, {89, false, {4, 2, 5}},
                          {0, true, {4, 0, 5}},   {89, true, {0, 2, 0}},  {16, true, {3, 0, 4}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Normal::GetPosition(c.index, c.inverse), c.xyz) << c.index;
    }
    for (int bad : {-1, 90, 91}) {
        try {
            Normal::GetPosition(bad, false);
            ADD_FAILURE() << bad;
        } catch (const Zelbar::Common::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Invalid index");
        }
    }
}

TEST(NormalTest, StartingObservationIsTheSameForEitherSeat) {
    const auto match = MatchFactory::NewMatch({"5x6", "white", "black"});
    for (const bool computerFirst : {true, false}) {
        NormalSide side(computerFirst ? "white" : "black", computerFirst ? "black" : "white",
                        "white");
        side.Arm(match);
        const auto groups = Groups(side.Observation());
        ASSERT_EQ(groups.size(), 90U);
        for (int g = 0; g < 90; ++g) {
            int expected = 10;
            // Groups 0 to 4 are level 0 of row 0, where the computer's own tokens show as 0 to 4.
            // Group 75 is 5 * 15, the start of row 5, where the human's tokens show as 5 to 9.
            if (g < 5) {
                expected = g;
            } else if (g >= 75 && g < 80) {
                expected = g - 70;
            }
            EXPECT_EQ(groups[static_cast<std::size_t>(g)], expected)
                << "group " << g << (computerFirst ? " first" : " second");
        }
    }
}

TEST(NormalTest, MirroredPositionsLookTheSameToEitherSeat) {
    std::mt19937 random(11);
    auto match = MatchFactory::NewMatch({"5x6", "ai", "human"});
    NormalSide first("ai", "human", "ai");
    NormalSide second("ai", "human", "human");
    for (int turn = 0; turn < 60 && !match.IsOver(); ++turn) {
        // The same position with the seats swapped and the board turned half round.
        MatchEntity mirrored = DeepCopy(match);
        for (auto& [id, token] : mirrored.tokens) {
            token->positionX = 4 - token->positionX;
            token->positionZ = 5 - token->positionZ;
        }
        // Both sides play as "ai", so the token ids agree and only the seat differs. They are
        // compared on the human's turns too, since Arm passes the tokens but not whose turn it is.
        first.Arm(match);
        second.Arm(mirrored);
        EXPECT_EQ(first.Observation(), second.Observation()) << "turn " << turn;
        EXPECT_EQ(first.Unmasked(), second.Unmasked()) << "turn " << turn;
        const auto moves = MatchRules::LegalMoves(match);
        MatchRules::ApplyMove(match, moves[random() % moves.size()]);
    }
}

TEST(NormalTest, ATokenOnTheGoalRowLeavesOnlyGoalActions) {
    // Computer first: white-2 stands on row 5 (square 27), white-4 on row 5 on top of black-0.
    const auto first = MatchBuilder()
                           .Token("white-0", "white", 0, 0, 0)
                           .Token("white-1", "white", 1, 0, 2)
                           .Token("white-2", "white", 2, 0, 5)
                           .Token("white-3", "white", 3, 0, 3)
                           .Token("black-0", "black", 4, 0, 5)
                           .Token("white-4", "white", 4, 1, 5)
                           .Token("black-1", "black", 3, 0, 5)
                           .Token("black-2", "black", 2, 0, 4)
                           .Token("black-3", "black", 1, 0, 5)
                           .Token("black-4", "black", 0, 0, 5)
                           .Build();
    NormalSide white("white", "black", "white");
    white.Arm(first);
    // Row 5 is the first player's goal row. white-2 on square 5 * 5 + 2 = 27 enters by action 177,
    // and white-4 on square 29 by 187. white-1 and white-3 have room to step but stay masked.
    EXPECT_EQ(white.Unmasked(), (std::set<int>{177, 187}));
    // Computer second: black-1 on row 0 at column 3 is square 26 for the network.
    auto second = first;
    // The copy shares its tokens with first, so black-1 moves there too; white has been checked by
    // then. For the network, column 3 on row 0 becomes column 4 - 3 = 1 on row 5, hence 5 * 5 + 1
    // = 26.
    second.tokens.At("black-1")->positionZ = 0;
    NormalSide black("black", "white", "white");
    black.Arm(second);
    EXPECT_EQ(black.Unmasked(), (std::set<int>{171}));
}

TEST(NormalTest, Action187TakesASecondPlayerTokenFromColumn0Row0IntoTheGoal) {
    auto match = MatchFactory::NewMatch({"5x6", "white", "black"});
    match.tokens.At("black-4")->positionZ = 0;  // column 0, row 0
    // white-0 starts on the square that black-4 has just been given, so it has to make room.
    match.tokens.At("white-0")->positionZ = 1;
    NormalSide black("black", "white", "white");
    // Column 0, row 0 is column 4, row 5 for the network, the same square from which white-4
    // enters by 187 in the test before.
    black.policy->Logits[187] = 1.0F;
    const auto result = black.Play(match);
    const auto& behavior = std::get<AIBehaviorEntity>(result);
    EXPECT_EQ(behavior.MoveFrom->id, "black-4");
    EXPECT_TRUE(behavior.MoveTo->isOnGoal);
    EXPECT_EQ(behavior.MoveTo->positionX, 0);
    EXPECT_EQ(behavior.MoveTo->positionZ, 0);
    EXPECT_TRUE(behavior.CanOpponentMove);
    EXPECT_FALSE(match.tokens.At("black-4")->isOnGoal);  // the live token is left alone
}

TEST(NormalTest, Action30MovesFromColumn0Row1ToColumn1Row2AsTheNetworkSeesIt) {
    auto match = MatchFactory::NewMatch({"5x6", "white", "black"});
    match.tokens.At("white-0")->positionZ = 1;  // (0, 1)
    NormalSide white("white", "black", "white");
    white.Arm(match);
    EXPECT_EQ(AsMove(white.Decode(30)), (MoveEntity{"white-0", false, 1, 0, 2}));
    // The second player's mirror of (0, 1) is (4, 4); its action 30 goes to (3, 3).
    match.tokens.At("black-0")->positionZ = 4;
    NormalSide black("black", "white", "white");
    black.Arm(match);
    EXPECT_EQ(AsMove(black.Decode(30)), (MoveEntity{"black-0", false, 3, 0, 3}));
}

TEST(NormalTest, CoveringTheLastFreeHumanTokenIsAPerfectGame) {
    // Four black tokens carry a white one; black-4 is free next to white-4.
    const auto match = MatchBuilder()
                           .Token("white-0", "white", 0, 1, 3)
                           .Token("white-1", "white", 4, 1, 3)
                           .Token("white-2", "white", 4, 1, 0)
                           .Token("white-3", "white", 0, 1, 0)
                           .Token("white-4", "white", 2, 0, 2)
                           .Token("black-0", "black", 0, 0, 3)
                           .Token("black-1", "black", 4, 0, 3)
                           .Token("black-2", "black", 4, 0, 0)
                           .Token("black-3", "black", 0, 0, 0)
                           .Token("black-4", "black", 2, 0, 3)
                           .Build();
    NormalSide white("white", "black", "white");
    // The arguments are column and row of the start, column and row of the target, and whether the
    // move enters the goal. cover goes from (2, 2) onto black-4 at (2, 3) and so lands on level 1;
    // step goes to the empty (1, 2) and leaves black-4 free.
    const int cover = ZelbarAgent::ActionsEntity.GetActionIndex(2, 2, 2, 3, false);
    const int step = ZelbarAgent::ActionsEntity.GetActionIndex(2, 2, 1, 2, false);
    white.policy->Logits[static_cast<std::size_t>(cover)] = 1.0F;
    const auto result = white.Play(match);
    const auto& perfect = std::get<AIBehaviorEntity>(result);
    EXPECT_EQ(AsMove(perfect), (MoveEntity{"white-4", false, 2, 1, 3}));
    // With black-4 covered as well, none of the human's five tokens is free. The live white-4 must
    // still be on row 2, because the move is only proposed.
    EXPECT_FALSE(perfect.CanOpponentMove);
    EXPECT_EQ(match.tokens.At("white-4")->positionZ, 2);
    white.Arm(match);
    EXPECT_TRUE(white.Decode(step).CanOpponentMove);
}

TEST(NormalTest, IsPerfectGameIgnoresCoverByTheOpponentsOwnTokens) {
    // b2 is covered only by b1, another black token.
    auto match = MatchBuilder()
                     .Token("w1", "white", 3, 0, 3)
                     .Token("w2", "white", 4, 0, 4)
                     .Token("b2", "black", 1, 0, 1)
                     .Token("b1", "black", 1, 1, 1)
                     .Build();
    EXPECT_FALSE(Normal::IsPerfectGame(match.tokens, "white", "black"));
    match.tokens.At("w1")->positionX = 1;  // on top of both
    match.tokens.At("w1")->positionY = 2;
    match.tokens.At("w1")->positionZ = 1;
    // w1 on level 2 lies directly on b1 only, yet it counts for b2 on level 0 too: cover need not
    // be direct.
    EXPECT_TRUE(Normal::IsPerfectGame(match.tokens, "white", "black"));
}

// Random matches: for the side to move, every unmasked action decodes to a legal move, the
// unmasked actions are exactly the legal moves (goal entries only, when there are any), and the
// perfect-game flag agrees with the rules.
TEST(NormalTest, MaskAndDecodingAgreeWithTheRulesOverRandomMatches) {
    std::mt19937 random(5);
    for (int game = 0; game < 16; ++game) {
        auto match = MatchFactory::NewMatch({"5x6", "p1", "p2"});
        NormalSide p1("p1", "p2", "p1");
        NormalSide p2("p2", "p1", "p1");
        for (int turn = 0; turn < 120 && !match.IsOver(); ++turn) {
            NormalSide& side = match.turnPlayerId == "p1" ? p1 : p2;
            side.Arm(match);
            const auto legal = MatchRules::LegalMoves(match);
            std::vector<MoveEntity> expected;
            std::copy_if(legal.begin(), legal.end(), std::back_inserter(expected),
                         [](const MoveEntity& m) { return m.isGoal; });
            if (expected.empty()) {
                expected = legal;
            }
            const auto unmasked = side.Unmasked();
            // The loop below shows that each unmasked action is an expected move; the equal counts
            // show that none is missing, as long as no two actions decode to the same move.
            ASSERT_EQ(unmasked.size(), expected.size()) << "game " << game << " turn " << turn;
            for (const int action : unmasked) {
                const auto behavior = side.Decode(action);
                const MoveEntity move = AsMove(behavior);
                ASSERT_NE(std::find(expected.begin(), expected.end(), move), expected.end())
                    << "game " << game << " turn " << turn << " action " << action;
                // The flag is compared for moves within the board only. The move is made on a deep
                // copy, because on a plain one it would shift the tokens that the remaining
                // actions are decoded from.
                if (!move.isGoal) {
                    auto after = DeepCopy(match);
                    MatchRules::MoveTokenOnBoard(after, move);
                    const std::string& opponent = match.GetOpponentId(match.turnPlayerId);
                    EXPECT_EQ(behavior.CanOpponentMove,
                              MatchRules::CanMoveOpponent(after, match.turnPlayerId, opponent));
                }
            }
            // Drawn from all legal moves and not from expected, so a game can pass by a goal entry
            // and go on to further positions.
            MatchRules::ApplyMove(match, legal[random() % legal.size()]);
        }
    }
}

TEST(NormalTest, AGamePolicyFromTheMlpDrivesAWholeDecision) {
    Learning::MlpLayer layer;
    // With zero weights the board has no influence: the scores are the biases, which rise with the
    // action number, so the highest unmasked action wins.
    layer.Weights = Eigen::MatrixXf::Zero(NumActions, ZelbarAgent::ObservationSize);
    layer.Biases = Eigen::VectorXf::LinSpaced(NumActions, 0.0F, 1.0F);  // prefers high numbers
    AgentRuntime runtime(
        std::make_shared<Learning::MlpPolicy>(Learning::MlpPolicy::ForGame({layer})));
    ZelbarAgent agent(&runtime);
    Normal normal(5, 6, "white", "black", "white", &agent);
    std::vector<BehaviorResult> results;
    normal.Behavior.Subscribe([&](const BehaviorResult& r) { results.push_back(r); });
    const auto match = MatchFactory::NewMatch({"5x6", "white", "black"});
    normal.MoveTokenRequest(match.tokens, match.TokensMap());
    normal.MakeDecision();
    normal.MakeDecision();  // disarmed: asks for nothing more
    EXPECT_TRUE(results.empty());
    runtime.Step();
    ASSERT_EQ(results.size(), 1U);
    // The highest legal action at the start: white-4 from (4, 0) to (4, 1), action 24.
    EXPECT_EQ(AsMove(std::get<AIBehaviorEntity>(results[0])),
              (MoveEntity{"white-4", false, 4, 0, 1}));
}

class NormalFallbackTest : public testing::Test {
protected:
    // Which move the Easy rules choose is left open; it only has to be legal. The first check
    // guards std::get, which throws on an error result.
    void ExpectOneLegalMove(const BehaviorResult& result) {
        ASSERT_TRUE(std::holds_alternative<AIBehaviorEntity>(result));
        const auto legal = MatchRules::LegalMoves(match);
        EXPECT_NE(std::find(legal.begin(), legal.end(), AsMove(std::get<AIBehaviorEntity>(result))),
                  legal.end());
    }
    MatchEntity match = MatchFactory::NewMatch({"5x6", "white", "black"});
    NormalSide side{"white", "black", "white"};
};

TEST_F(NormalFallbackTest, EveryActionMaskedPlaysByTheEasyRules) {
    side.agent.OnCollectDiscreteActionMasks.Subscribe([](ZelbarAgent*, ActionMasker* masker) {
        for (int a = 0; a < NumActions; ++a) {
            masker->SetActionEnabled(0, a, false);
        }
    });
    ExpectOneLegalMove(side.Play(match));
}

TEST_F(NormalFallbackTest, AnActionThatDoesNotDecodePlaysByTheEasyRules) {
    // Unmask everything and prefer an action from an empty square.
    side.agent.OnCollectDiscreteActionMasks.Subscribe([](ZelbarAgent*, ActionMasker* masker) {
        for (int a = 0; a < NumActions; ++a) {
            masker->SetActionEnabled(0, a, true);
        }
    });
    side.policy->Logits[100] = 5.0F;
    ExpectOneLegalMove(side.Play(match));
}

// Fed in without a runtime step, the error comes out of OnActionReceived and nothing is published,
// while in Play the same action 100 ends in an Easy move. The cases fail at three points: the
// number itself, the start square, and the legality of the move.
TEST_F(NormalFallbackTest, DecodingErrorsCarryTheirMessages) {
    side.Arm(match);
    auto error = [&](float action) {
        try {
            const float vectorAction[] = {action};
            side.agent.OnActionReceived(vectorAction);
        } catch (const Zelbar::Common::ZelbarError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(error(190.0F), "Invalid actionIndex: 190");
    EXPECT_EQ(error(100.0F), "Action 100 starts from the empty square at column 1, row 3");
    EXPECT_EQ(error(3.0F), "Action 3 is not a legal move of the computer");  // goal from row 0
    EXPECT_TRUE(side.results.empty());
}

TEST(NormalStandaloneTest, WithNoLegalMoveAtAllTheErrorIsPublishedInsteadOfNothing) {
    // white-0 is boxed in by three full stacks; every other white token is covered.
    const auto match = MatchBuilder()
                           .Token("white-0", "white", 0, 0, 0)
                           .Token("white-1", "white", 1, 0, 0)
                           .Token("white-2", "white", 1, 1, 0)
                           .Token("black-0", "black", 1, 2, 0)
                           .Token("white-3", "white", 0, 0, 1)
                           .Token("white-4", "white", 0, 1, 1)
                           .Token("black-1", "black", 0, 2, 1)
                           .Token("black-2", "black", 1, 0, 1)
                           .Token("black-3", "black", 1, 1, 1)
                           .Token("black-4", "black", 1, 2, 1)
                           .Build();
    ASSERT_TRUE(MatchRules::LegalMoves(match).empty());
    NormalSide side("white", "black", "white");
    const auto result = side.Play(match);
    // The Easy rules have nothing to play here either, so the error itself travels as the result
    // and Play still counts exactly one.
    EXPECT_TRUE(std::holds_alternative<std::exception_ptr>(result));
}

TEST(NormalStandaloneTest, WithoutARuntimeTheTurnIsPlayedByTheEasyRulesAtOnce) {
    // This agent has no runtime whose step could bring a move, so MakeDecision publishes one
    // before it returns. The constructor accepts such an agent but refuses a null one.
    ZelbarAgent agent;
    Normal normal(5, 6, "white", "black", "white", &agent);
    std::vector<BehaviorResult> results;
    normal.Behavior.Subscribe([&](const BehaviorResult& r) { results.push_back(r); });
    const auto match = MatchFactory::NewMatch({"5x6", "white", "black"});
    normal.MoveTokenRequest(match.tokens, match.TokensMap());
    normal.MakeDecision();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<AIBehaviorEntity>(results[0]));
    EXPECT_THROW(Normal(5, 6, "white", "black", "white", nullptr),
                 Zelbar::Common::InvalidOperationError);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
