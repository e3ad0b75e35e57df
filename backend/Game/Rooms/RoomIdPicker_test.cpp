/*
 * Pins the form of a room id and shows that a picker hands out free ids until its space is full.
 * The test's own set stands for the open rooms, and the picker learns of it only through the
 * isTaken callback.
 */
#include "Game/Rooms/RoomIdPicker.h"

#include <gtest/gtest.h>

#include <set>

namespace Zelbar::Backend::Game::Rooms {
namespace {

TEST(RoomIdPickerTest, IdsAreFiveDigitsWithLeadingZeros) {
    EXPECT_EQ(RoomIdPicker::Format(0), "00000");
    EXPECT_EQ(RoomIdPicker::Format(42), "00042");
    EXPECT_EQ(RoomIdPicker::Format(99999), "99999");
    EXPECT_TRUE(RoomIdPicker::IsRoomId("01234"));
    for (const std::string bad : {"1234", "123456", "12a45", "", " 1234"}) {
        EXPECT_FALSE(RoomIdPicker::IsRoomId(bad)) << bad;
    }
}

TEST(RoomIdPickerTest, ASmallSpaceFillsWithDistinctIdsThenRunsOut) {
    std::mt19937 rng(std::random_device{}());
    const RoomIdPicker picker(5);
    std::set<std::string> open;
    // Captures the set by reference, so each Pick sees the ids inserted or erased since the last
    // one.
    const auto isTaken = [&open](const std::string& id) { return open.contains(id); };
    for (int i = 0; i < 5; ++i) {
        const auto id = picker.Pick(rng, isTaken);
        ASSERT_TRUE(id.has_value());
        EXPECT_LT(std::stoi(*id), 5);
        EXPECT_TRUE(open.insert(*id).second) << *id << " given twice";
    }
    // Ids 0 to 4 are now all in the set.
    EXPECT_FALSE(picker.Pick(rng, isTaken).has_value());
    // A room that closes frees its id.
    open.erase("00003");
    EXPECT_EQ(picker.Pick(rng, isTaken), "00003");
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Rooms
