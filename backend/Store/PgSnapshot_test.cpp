/*
 * Checks parsing and comparison on literal snapshot texts, without a database.
 */
#include "Store/PgSnapshot.h"

#include <gtest/gtest.h>

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {
namespace {

TEST(PgSnapshotTest, ReadsTheRunningTransactions) {
    EXPECT_TRUE(PgSnapshot::Parse("740:740:").Idle());
    const auto snapshot = PgSnapshot::Parse("740:752:741,745,750");
    EXPECT_FALSE(snapshot.Idle());
    // 745 is in both lists, while 741 and 750 have ended.
    EXPECT_TRUE(snapshot.AnyStillRunningIn(PgSnapshot::Parse("745:760:745,758")));
    // Both snapshots have running transactions, but share none.
    EXPECT_FALSE(snapshot.AnyStillRunningIn(PgSnapshot::Parse("752:760:753,758")));
    EXPECT_FALSE(snapshot.AnyStillRunningIn(PgSnapshot::Parse("760:760:")));
    EXPECT_FALSE(PgSnapshot::Parse("740:740:").AnyStillRunningIn(snapshot));
}

TEST(PgSnapshotTest, RefusesWhatIsNoSnapshot) {
    // The last two get past the colon and trailing comma checks and fail in ParseXid, on a stray
    // letter and an empty id.
    for (const char* text :
         {"", "740", "740:752", "a:752:", "740:752:741,", "740:752:7x1", "740:752:,741"}) {
        EXPECT_THROW(PgSnapshot::Parse(text), StoreError) << text;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Store
