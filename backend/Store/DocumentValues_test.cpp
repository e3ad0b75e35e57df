/*
 * Checks how timestamps are rewritten and how values of different kinds sort. The first test
 * normalises one document with tags at several depths and then feeds in malformed ones; the second
 * walks a list already in ascending order.
 */
#include "Store/DocumentValues.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Store {
namespace {

TEST(DocumentValuesTest, TimestampsAreNormalisedToUtcWithMilliseconds) {
    const auto now = QDateTime::fromString("2025-01-02T03:04:05.678Z", Qt::ISODateWithMs);
    // Covers a tag in a member, in a nested map and in an array, plus a "$timestamp" member with
    // siblings, which must be left alone although its text is no date.
    Json document = {{"a", {{"$timestamp", "2024-05-01T12:00:00+02:00"}}},
                     {"b", {{"c", {{"$serverTimestamp", true}}}}},
                     {"$timestamp", "not tagged: a member among others"},
                     {"d", {{{"$timestamp", "2024-01-01T00:00:00Z"}}}}};
    EXPECT_FALSE(DocumentValues::Normalise(document, now));
    // 12:00 at +02:00 is 10:00 in UTC, with the missing milliseconds filled in as zeros.
    EXPECT_EQ(document["a"]["$timestamp"], "2024-05-01T10:00:00.000Z");
    EXPECT_EQ(document["b"]["c"]["$timestamp"], "2025-01-02T03:04:05.678Z");
    EXPECT_EQ(document["d"][0]["$timestamp"], "2024-01-01T00:00:00.000Z");
    // One tag with a non-string and one with unparsable text; a returned error converts to true.
    for (const Json& bad : {Json{{"$timestamp", 5}}, Json{{"$timestamp", "soon"}}}) {
        Json value = {{"x", bad}};
        EXPECT_TRUE(DocumentValues::Normalise(value, now)) << bad.dump();
    }
}

TEST(DocumentValuesTest, ValuesSortByKindThenValue) {
    const Json ascending[] = {nullptr,
                              false,
                              true,
                              -1,
                              0.5,
                              2,
                              DocumentValues::Timestamp(QDateTime::fromSecsSinceEpoch(0)),
                              DocumentValues::Timestamp(QDateTime::fromSecsSinceEpoch(1)),
                              "a",
                              "b",
                              Json::array(),
                              Json::object()};
    // Compares each neighbouring pair in both directions, so a result that ignored the order of
    // its arguments would fail.
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(DocumentValues::Compare(ascending[i], ascending[i + 1]), 0) << i;
        EXPECT_GT(DocumentValues::Compare(ascending[i + 1], ascending[i]), 0) << i;
    }
    // An integer and a floating-point number of equal value must tie, whatever their JSON type.
    EXPECT_EQ(DocumentValues::Compare(1, 1.0), 0);
}

}  // namespace
}  // namespace Zelbar::Backend::Store
