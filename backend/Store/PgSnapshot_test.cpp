/*
 * Tests PgSnapshot on literal texts, without a database: its two questions at the edges of their
 * ranges, and the texts Parse must refuse.
 */
#include "Store/PgSnapshot.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {
namespace {

TEST(PgSnapshotTest, ReadsTheRunningTransactions) {
    EXPECT_FALSE(PgSnapshot::Parse("740:740:").AnyRunningBelow(1000));
    // The lowest number, 741, stands last, so the answers hold only if the list may come in any
    // order.
    const auto snapshot = PgSnapshot::Parse("741:752:750,745,741");
    EXPECT_TRUE(snapshot.AnyRunningBelow(742));
    EXPECT_FALSE(snapshot.AnyRunningBelow(741));
    EXPECT_TRUE(PgSnapshot::Parse("745:760:758,745").AnyRunningBelow(746));
}

TEST(PgSnapshotTest, SawTheTransactionsEndedBeforeIt) {
    const auto snapshot = PgSnapshot::Parse("741:752:750,745,741");
    // 742 lies between running numbers and so had ended; 752 is the end itself, which does not
    // count as seen.
    const std::vector<std::pair<std::uint64_t, bool>> cases = {
        {700, true}, {741, false}, {742, true}, {745, false},
        {751, true}, {752, false}, {900, false}};
    for (const auto& [xid, saw] : cases) {
        EXPECT_EQ(snapshot.Saw(xid), saw) << xid;
    }
    EXPECT_FALSE(PgSnapshot::Parse("740:740:").Saw(740));
}

TEST(PgSnapshotTest, RefusesWhatIsNoSnapshot) {
    // An empty entry is refused on either side of a comma, as in "741," and ",741".
    for (const char* text :
         {"", "740", "740:752", "a:752:", "740:752:741,", "740:752:7x1", "740:752:,741"}) {
        EXPECT_THROW(PgSnapshot::Parse(text), StoreError) << text;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Store
