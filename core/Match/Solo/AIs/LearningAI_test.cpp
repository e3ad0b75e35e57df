/*
 * Checks the goal rows set by the inherited constructor and the error raised when a move is
 * requested.
 */
#include "Match/Solo/AIs/LearningAI.h"

#include <gtest/gtest.h>

#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

TEST(LearningAI, RefusesToDecide) {
    LearningAI ai(5, 6, "w", "b", "w", nullptr);
    EXPECT_EQ(ai.AiGoalZPosition, 5);
    EXPECT_EQ(ai.PlayerGoalZPosition, 0);
    EXPECT_THROW(
        {
            try {
                ai.MakeDecision();
            } catch (const Zelbar::Common::InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "Do not call this.");
                // Passed on so that EXPECT_THROW can check the type after the message.
                throw;
            }
        },
        Zelbar::Common::InvalidOperationError);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
