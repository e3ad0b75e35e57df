/*
 * Checks the public functions of DocumentPath with accepted and refused input, chiefly at the
 * edges: segment length, segment count, empty segments and control characters.
 */
#include "Store/DocumentPath.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Store {
namespace {

// The string with a null byte is built with its length, 3, since a plain literal would end at the
// null and leave a valid "a". Lengths 256 and 257 stand on either side of the MaxSegmentBytes
// limit.
TEST(DocumentPathTest, CollectionsHaveAnOddNumberOfCleanSegments) {
    const struct {
        std::string path;
        bool valid;
    } cases[] = {
        {"users", true},
        {"matchTicketPools/P/matchTickets", true},
        {"news/updates/items", true},
        {"users/x", false},
        {"", false},
        {"/users", false},
        {"users/", false},
        {"a//b", false},
        {"a/../b", false},
        {"a/./b", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {std::string(257, 'a'), false},
        {std::string(256, 'a'), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DocumentPath::IsValidCollection(c.path), c.valid) << c.path;
    }
}

TEST(DocumentPathTest, IdsAreOneSegment) {
    EXPECT_TRUE(DocumentPath::IsValidId("0123456789abcdef"));
    for (const char* id : {"", ".", "..", "a/b", "a\tb"}) {
        EXPECT_FALSE(DocumentPath::IsValidId(id)) << id;
    }
}

TEST(DocumentPathTest, FieldPathsSplitOnDotsWithoutEmptySegments) {
    EXPECT_EQ(DocumentPath::SplitFieldPath("players.P1.isJoined"),
              (std::vector<std::string>{"players", "P1", "isJoined"}));
    EXPECT_EQ(DocumentPath::SplitFieldPath("spectators"), std::vector<std::string>{"spectators"});
    // The last path has no empty segment and is refused for its newline.
    for (const char* path : {"", ".", "a.", ".a", "a..b", "a.\nb"}) {
        EXPECT_FALSE(DocumentPath::SplitFieldPath(path)) << path;
    }
    // One "a" and 32 times ".a" make 33 segments, one above MaxFieldSegments. At 65 bytes the path
    // is far below MaxPathBytes, so the count is what refuses it.
    std::string tooMany = "a";
    for (int i = 0; i < 32; ++i) {
        tooMany += ".a";
    }
    EXPECT_FALSE(DocumentPath::SplitFieldPath(tooMany));
}

}  // namespace
}  // namespace Zelbar::Backend::Store
