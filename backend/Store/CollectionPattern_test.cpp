/*
 * Runs Matches over a table of pattern and path pairs; a failure prints the pair.
 */
#include "Store/CollectionPattern.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Store {
namespace {

TEST(CollectionPatternTest, StarStandsForExactlyOneSegment) {
    const struct {
        const char* pattern;
        const char* collection;
        bool matches;
    } cases[] = {
        {"devices", "devices", true},
        {"devices", "devicesX", false},
        {"matchTicketPools/*/matchTickets", "matchTicketPools/P/matchTickets", true},
        {"matchTicketPools/*/matchTickets", "matchTicketPools/matchTickets", false},
        {"matchTicketPools/*/matchTickets", "matchTicketPools/P/Q/R/matchTickets", false},
        {"users", "users/u/private", false},
        {"users/*", "users", false},
        {"users/*/private", "users/u/privateX", false},
        {"users/*/private", "users/u/privat", false},
        {"users/*", "users/", true},
        {"users/*/private", "users//private", true},
        {"*", "anything", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CollectionPattern::Matches(c.pattern, c.collection), c.matches)
            << c.pattern << " ~ " << c.collection;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Store
