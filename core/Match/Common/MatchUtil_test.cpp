/*
 * Checks board type parsing, the rated match types and the tag texts through plain static calls
 * that share no state.
 */
#include "Match/Common/MatchUtil.h"

#include <gtest/gtest.h>

#include "Common/Constants.h"
#include "Common/Errors.h"
#include "Match/MatchTag.h"

namespace Zelbar::Match::Common {
namespace {

TEST(MatchUtilTest, ReadsColumnsAndRows) {
    EXPECT_EQ(MatchUtil::GetNumberOfWidth("5x6"), 5);
    EXPECT_EQ(MatchUtil::GetNumberOfDepth("5x6"), 6);
    EXPECT_EQ(MatchUtil::GetNumberOfWidth("6x7"), 6);
    EXPECT_EQ(MatchUtil::GetNumberOfDepth("6x7"), 7);
}

TEST(MatchUtilTest, MalformedBoardTypesFailWithAFormatError) {
    // Both getters parse the whole text, so "5x" fails for the width too. "5x6x7" splits at the
    // first x and leaves "6x7", whose number ends early; "99999999999" overflows int; "-5" and "0"
    // parse but are not positive.
    for (const char* bad : {"", "5", "x6", "5x", "ax6", "5xb", "5x6x7", "-5x6", "0x6", " 5x6",
                            "5X6", "99999999999x6"}) {
        EXPECT_THROW(MatchUtil::GetNumberOfWidth(bad), Zelbar::Common::FormatError) << bad;
        EXPECT_THROW(MatchUtil::GetNumberOfDepth(bad), Zelbar::Common::FormatError) << bad;
    }
}

TEST(ConstantsTest, OnlyStandardAndVarietyAreRated) {
    using Zelbar::Common::Constants;
    EXPECT_TRUE(Constants::IsRatingMatch("standard"));
    EXPECT_TRUE(Constants::IsRatingMatch("variety"));
    for (const char* type : {"practice", "free", "room", "Standard", ""}) {
        EXPECT_FALSE(Constants::IsRatingMatch(type)) << type;
    }
}

TEST(MatchTagTest, TextsRoundTrip) {
    EXPECT_EQ(ToText(MatchTag::Goal), "Goal");
    EXPECT_EQ(static_cast<int>(MatchTag::Square), 1);
    EXPECT_EQ(MatchTagFromText("Token"), MatchTag::Token);
    // Matching is case-sensitive, and an unknown text gives no value instead of throwing.
    EXPECT_EQ(MatchTagFromText("token"), std::nullopt);
}

}  // namespace
}  // namespace Zelbar::Match::Common
