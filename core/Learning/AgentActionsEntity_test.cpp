/*
 * Pins the numbering of the action table, because a policy's outputs are tied to these indices.
 * One set of tests fixes the range of each square and decodes selected actions in both directions;
 * another walks the whole index space and checks the geometry of the moves. The rest cover the
 * errors of failed lookups and the mirroring of squares. The table tests share one table and only
 * read it.
 */
#include "Learning/AgentActionsEntity.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "Common/Errors.h"

namespace Zelbar::Learning {
namespace {

using Zelbar::Common::InvalidOperationError;

const AgentActionsEntity& Table() {
    static const AgentActionsEntity table;
    return table;
}

// Gives the message of an InvalidOperationError, or "no error" when the call returns. An exception
// of another type escapes and fails the test.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const InvalidOperationError& error) {
        return error.what();
    }
    return "no error";
}

TEST(AgentActionsEntityTest, MaxActionIndicesComeOutOfTheConstruction) {
    // Differences between neighbours are the action counts: square 0 owns 0 to 3, four actions,
    // and square 1 owns 4 to 9, six actions.
    constexpr std::array<int, 30> expected = {3,   9,   15,  21,  25,  30,  38,  46,  54,  59,
                                              64,  72,  80,  88,  93,  98,  106, 114, 122, 127,
                                              132, 140, 148, 156, 161, 165, 171, 177, 183, 187};
    EXPECT_EQ(AgentActionEntity::MaxActionIndices, expected);
    for (std::size_t p = 0; p < 30; ++p) {
        EXPECT_EQ(Table().Actions[p].MaxActionIndex, expected[p]);
        // A range must begin right after the previous one ends, which rules out gaps and overlaps.
        EXPECT_EQ(Table().Actions[p].MinActionIndex, p == 0 ? 0 : expected[p - 1] + 1);
    }
}

struct ActionCase {
    int action = 0;
    AgentActionPosition from;
    AgentActionPosition to;
};

TEST(AgentActionsEntityTest, ActionsDecodeToTheirSquares) {
    // Covers the whole range of the first and last corners, plus 30, the last action of square 5,
    // whose range is 26 to 30.
    const ActionCase cases[] = {
        {0, {0, 0, false}, {1, 0, false}},   {1, {0, 0, false}, {0, 1, false}},
        {2, {0, 0, false}, {1, 1, false}},   {3, {0, 0, false}, {0, 0, true}},
        {30, {0, 1, false}, {1, 2, false}},  {184, {4, 5, false}, {3, 4, false}},
        {185, {4, 5, false}, {4, 4, false}}, {186, {4, 5, false}, {3, 5, false}},
        {187, {4, 5, false}, {4, 5, true}},
    };
    for (const ActionCase& c : cases) {
        EXPECT_EQ(Table().GetAgentActionEntity(c.action).PositionFrom, c.from) << c.action;
        EXPECT_EQ(Table().GetPositionTo(c.action), c.to) << c.action;
        EXPECT_EQ(Table().GetActionIndex(c.from.PositionX, c.from.PositionZ, c.to.PositionX,
                                         c.to.PositionZ, c.to.IsOnGoal),
                  c.action);
    }
}

TEST(AgentActionsEntityTest, EveryActionIsOneNeighbourOrTheGoalOfAnEndRow) {
    std::set<std::array<int, 5>> seen;
    for (int action = 0; action < AgentActionsEntity::NumActionIndices; ++action) {
        const auto& from = Table().GetAgentActionEntity(action).PositionFrom;
        const auto& to = Table().GetPositionTo(action);
        if (to.IsOnGoal) {
            EXPECT_TRUE(from.PositionZ == 0 || from.PositionZ == 5) << action;
            // The goal entry is the last action of its square, so its index equals the square's
            // maximum.
            EXPECT_EQ(action, Table().GetAgentActionEntity(action).MaxActionIndex);
        } else {
            EXPECT_LE(std::abs(to.PositionX - from.PositionX), 1) << action;
            EXPECT_LE(std::abs(to.PositionZ - from.PositionZ), 1) << action;
            EXPECT_FALSE(to.PositionX == from.PositionX && to.PositionZ == from.PositionZ);
        }
        seen.insert({from.PositionX, from.PositionZ, to.PositionX, to.PositionZ, to.IsOnGoal});
    }
    // A set drops duplicates, so a size of 188 proves that no two indices describe the same move.
    EXPECT_EQ(seen.size(), 188U);
}

// The counts add up to the full space: 4 corners x 4, 6 goal-side squares x 6, 8 side squares x 5
// and 12 inner squares x 8 give 16 + 36 + 40 + 96 = 188.
TEST(AgentActionsEntityTest, SquareKindsHaveTheirActionCounts) {
    auto count = [](int p) { return static_cast<int>(Table().Actions[p].PositionToList.size()); };
    for (int p : AgentActionEntity::CornerPositionIndices) {
        EXPECT_EQ(count(p), 4) << p;
    }
    for (const auto& side : {AgentActionEntity::FrontGoalSidePositionIndices,
                             AgentActionEntity::BackGoalSidePositionIndices}) {
        for (int p : side) {
            EXPECT_EQ(count(p), 6) << p;
        }
    }
    for (const auto& side : {AgentActionEntity::LeftSidePositionIndices,
                             AgentActionEntity::RightSidePositionIndices}) {
        for (int p : side) {
            EXPECT_EQ(count(p), 5) << p;
        }
    }
    // Square 12 is (2, 2), an inner square with eight neighbours and no goal entry.
    EXPECT_EQ(count(12), 8);
}

TEST(AgentActionsEntityTest, LookupsFailWithTheirMessages) {
    EXPECT_EQ(ErrorOf([] { Table().GetAgentActionEntity(188); }), "Invalid actionIndex: 188");
    EXPECT_EQ(ErrorOf([] { Table().GetAgentActionEntity(190); }), "Invalid actionIndex: 190");
    EXPECT_EQ(ErrorOf([] { Table().GetPositionTo(-1); }), "Invalid actionIndex: -1");
    // Index 4 exists in the table but belongs to square 1, so asking square 0 directly must fail.
    EXPECT_EQ(ErrorOf([] { Table().Actions[0].GetPositionTo(4); }), "Invalid actionIndex: 4");
    EXPECT_EQ(ErrorOf([] { Table().GetActionIndex(0, 0, 2, 2, false); }), "Invalid positions");
    EXPECT_EQ(ErrorOf([] { Table().GetActionIndex(5, 0, 4, 0, false); }), "Invalid positions");
    // A middle square has no goal action; its last square move must not stand in for one.
    EXPECT_EQ(ErrorOf([] { Table().GetActionIndex(2, 2, 2, 2, true); }), "Invalid positions");
}

TEST(AgentActionPositionTest, InvertedPositionMirrorsTheSquareAndKeepsTheGoalFlag) {
    EXPECT_EQ((AgentActionPosition{0, 0, true}.GetInvertedPosition(5, 6)),
              (AgentActionPosition{4, 5, true}));
    EXPECT_EQ((AgentActionPosition{1, 4, false}.GetInvertedPosition(5, 6)),
              (AgentActionPosition{3, 1, false}));
}

}  // namespace
}  // namespace Zelbar::Learning
