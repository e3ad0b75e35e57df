/*
 * Tests the bounds on private rooms through real client calls: how many room ids may be missed,
 * how many open rooms a player may hold, and when unused rooms close. The helpers reduce each
 * reply to a short value, so a found room, a miss and a refusal can be told apart by comparison.
 * Where a test needs a state that no call here produces, such as an ended match or a recorded
 * move, it edits the match document in the store. The expiry tests start their own server with
 * short times and a single room id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CreatedMatchChecks.h"
#include "GameTest.h"
#include "RoomRequests.h"

namespace Zelbar::Backend::Tests {
namespace {

using namespace CreatedMatchChecks;

Store::Json RoomParams() {
    return RoomRequests::CreateParams({{"isFirst", true}});
}

using RoomRequests::JoinParams;

// The room id is what joins and lookups use, and it can be given out again after closing; the
// match id names the stored document.
struct Room {
    std::string roomId;
    std::string matchId;
};

class RoomBoundsTest : public GameTest {
protected:
    static Room Create(GameClient& creator) {
        const auto result = creator.Call("v5_roomCreate", RoomParams());
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(result.ok) << result.message;
        return {result.data.value("RoomId", ""), result.data.value("MatchId", "")};
    }

    // The join's match id, or the function's code when it failed.
    static std::string Join(GameClient& joiner, const std::string& roomId) {
        const auto result = joiner.Call("v3_roomJoin", JoinParams(roomId));
        return result.ok ? result.data.value("MatchId", "<none>") : result.functionCode;
    }

    // A watcher's lookup: the ids of the matches found, or the error code.
    static std::vector<std::string> LookUp(GameClient& watcher, const std::string& roomId) {
        const auto reply = watcher.Protocol().Request(
            "query",
            {{"collection", "matches"}, {"where", {{{"field", "roomId"}, {"value", roomId}}}}});
        if (!reply.value("ok", false)) {
            // A refusal is a list holding only the error code, while an empty list means that
            // nothing was found.
            return {reply["error"]["code"].get<std::string>()};
        }
        std::vector<std::string> ids;
        for (const auto& document : reply["result"]["documents"]) {
            ids.push_back(document["id"]);
        }
        return ids;
    }

    // Five-digit ids that name no open room (the given one is skipped).
    static std::vector<std::string> CodesBesides(const std::string& taken, int count) {
        // Counts up from 70000. If 70003 is taken, ten codes run from 70000 to 70010 without it.
        std::vector<std::string> codes;
        for (int n = 0; static_cast<int>(codes.size()) < count; ++n) {
            const auto code = std::to_string(70000 + n);
            if (code != taken) {
                codes.push_back(code);
            }
        }
        return codes;
    }

    // Sets only isEnded and leaves isInvalid as it was, unlike a room closed by expiry.
    static void Close(const std::string& matchId) {
        auto match = StoredDocument(*server, "matches", matchId);
        match["isEnded"] = true;
        PutDocument(*server, "matches", matchId, match);
    }
};

// The default figures: ten ids a period per account, thirty per address.
class RoomGuessesTest : public RoomBoundsTest {};

TEST_F(RoomGuessesTest, GuessedRoomIdsAreRefusedAfterTenMissesByJoinOrLookup) {
    auto creator = Player();
    const auto room = Create(*creator);
    // For each way of trying an id, `misses` tells whether the try was answered as not found, and
    // `refusal` returns the error code of a refused one.
    const struct {
        const char* name;
        std::function<bool(GameClient&, const std::string&)> misses;
        std::function<std::string(GameClient&, const std::string&)> refusal;
    } ways[] = {
        {"joins", [](GameClient& g, const std::string& id) { return Join(g, id).empty(); },
         [](GameClient& g, const std::string& id) { return Join(g, id); }},
        {"lookups", [](GameClient& g, const std::string& id) { return LookUp(g, id).empty(); },
         [](GameClient& g, const std::string& id) { return LookUp(g, id).at(0); }},
    };
    for (const auto& way : ways) {
        // A new account for each way, since the ten misses are counted per account.
        auto guesser = Player();
        for (const auto& code : CodesBesides(room.roomId, 10)) {
            EXPECT_TRUE(way.misses(*guesser, code)) << way.name << " " << code;
        }
        // Refused before the lookup: the eleventh try finds nothing even on the real id.
        EXPECT_EQ(way.refusal(*guesser, room.roomId), "rate-limited") << way.name;
        // Looks at the stored match as well as the reply: a refused try must not have added the
        // guesser.
        EXPECT_EQ(StoredDocument(*server, "matches", room.matchId)["players"].size(), 1U)
            << way.name << ": the room is still the creator's alone";
    }
    // The friend who was given the id (another account, 20 of the address's 30 misses spent).
    auto friendly = Player();
    EXPECT_EQ(LookUp(*friendly, room.roomId), std::vector<std::string>{room.matchId});
    EXPECT_EQ(Join(*friendly, room.roomId), room.matchId);
}

TEST_F(RoomGuessesTest, ThreeAccountsOnOneAddressSpendTheAddressShare) {
    auto creator = Player();
    const auto room = Create(*creator);
    for (int account = 0; account < 3; ++account) {
        auto guesser = Player();
        // The accounts try the same ten ids, and each miss still counts for the address: 3 times
        // 10 is 30.
        for (const auto& code : CodesBesides(room.roomId, 10)) {
            ASSERT_EQ(Join(*guesser, code), "");
        }
    }
    auto fourth = Player();
    // The fourth account has no misses of its own, so only the address's count can refuse it, even
    // on the real id.
    EXPECT_EQ(Join(*fourth, room.roomId), "rate-limited");
    EXPECT_EQ(StoredDocument(*server, "matches", room.matchId)["players"].size(), 1U);
    // The refusal concerns room ids only; the same address can still make other calls.
    EXPECT_TRUE(creator->Call("v1_playerLookupOrCreate").ok) << "other calls are answered";
}

// The default bound: three open rooms per player, as creator or joiner.
TEST_F(RoomBoundsTest, APlayerHoldsAtMostThreeOpenRooms) {
    auto alice = Player();
    auto bob = Player();
    auto carol = Player();
    auto dave = Player();
    auto erin = Player();
    const auto own = Create(*alice);
    // Erin fills Alice's room, but a full room stays open and still counts as one of Alice's
    // three.
    ASSERT_EQ(Join(*erin, own.roomId), own.matchId);
    const auto bobs = Create(*bob);
    const auto carols = Create(*carol);
    const auto daves = Create(*dave);
    ASSERT_EQ(Join(*alice, bobs.roomId), bobs.matchId);
    // Alice now holds three: her own, Bob's and Carol's.
    ASSERT_EQ(Join(*alice, carols.roomId), carols.matchId);

    const auto create = alice->Call("v5_roomCreate", RoomParams());
    EXPECT_EQ(create.functionCode, "resource-exhausted") << "a fourth room of her own";
    EXPECT_EQ(Join(*alice, daves.roomId), "resource-exhausted") << "a fourth room of another";
    EXPECT_EQ(StoredDocument(*server, "matches", daves.matchId)["players"].size(), 1U);
    // She is at the bound here, so a join to a room she is already in must be recognised before
    // the bound can refuse it.
    EXPECT_EQ(Join(*alice, bobs.roomId), bobs.matchId) << "a repeated join is no new room";

    // This leaves Alice with two open rooms, so Dave's becomes her third.
    Close(bobs.matchId);
    EXPECT_EQ(Join(*alice, daves.roomId), daves.matchId) << "a closed room frees its place";
}

// Rooms close a second after their last start without a move; one room id in all, so a freed
// id shows at once.
class RoomExpiryTest : public RoomBoundsTest {
protected:
    // An id space of 1 leaves "00000" as the only id, so a room can be created only when the one
    // before it has given its id back.
    static void SetUpTestSuite() {
        StartGame({{"rooms",
                    {{"roomIdSpace", 1}, {"unstartedRoomSeconds", 1}, {"expiryIntervalMs", 50}}}});
    }

    // Waits for both flags, because isEnded alone would also be true of a room ended by Close.
    static std::optional<Store::Json> AwaitClosed(const std::string& matchId) {
        return MatchFixtures::AwaitStored(*server, "matches", matchId, [](const Store::Json& m) {
            return m["isInvalid"] == true && m["isEnded"] == true;
        });
    }
};

TEST_F(RoomExpiryTest, RoomsThatNeverSeeAMoveCloseAndFreeTheirId) {
    const struct {
        const char* name;
        bool joined;
    } cases[] = {{"nobody joined", false}, {"joined, never played", true}};
    for (const auto& c : cases) {
        auto creator = Player();
        auto joiner = Player();
        const auto room = Create(*creator);
        ASSERT_EQ(room.roomId, "00000") << c.name;
        if (c.joined) {
            ASSERT_EQ(Join(*joiner, room.roomId), room.matchId);
        }
        ASSERT_TRUE(AwaitClosed(room.matchId)) << c.name;
        // Expiry closes the match but keeps its players.
        EXPECT_EQ(StoredDocument(*server, "matches", room.matchId)["players"].size(),
                  c.joined ? 2U : 1U);
        auto next = Player();
        const auto again = Create(*next);
        EXPECT_EQ(again.roomId, "00000") << c.name << ": the id is free again";
        // Frees the only id at once, so that the next case can create its room.
        Close(again.matchId);
    }
}

TEST_F(RoomExpiryTest, ARoomWithAMoveStaysOpen) {
    auto creator = Player();
    auto joiner = Player();
    const auto room = Create(*creator);
    ASSERT_EQ(Join(*joiner, room.roomId), room.matchId);
    auto match = StoredDocument(*server, "matches", room.matchId);
    // One record is enough to count as a move; it is written to the store directly, without
    // playing.
    match["records"] = Store::Json::array({{{"turn", 2}}});
    PutDocument(*server, "matches", room.matchId, match);
    // Half a second past the limit of one second, which leaves time for about ten expiry runs at
    // 50 ms each.
    joiner->Protocol().Idle(1500);
    const auto stored = StoredDocument(*server, "matches", room.matchId);
    EXPECT_EQ(stored["isEnded"], false);
    EXPECT_EQ(stored["isInvalid"], false);
}

TEST_F(RoomExpiryTest, TheLookupFindsTheRoomsCurrentMatchOnly) {
    auto first = Player();
    auto second = Player();
    auto watcher = Player();
    const auto old = Create(*first);
    // Two matches will carry the same room id, one ended and one open, and the lookup must return
    // only the open one.
    Close(old.matchId);
    EXPECT_EQ(LookUp(*watcher, old.roomId), std::vector<std::string>{}) << "a closed room";
    const auto current = Create(*second);
    ASSERT_EQ(current.roomId, old.roomId) << "the id came round again";
    EXPECT_EQ(LookUp(*watcher, current.roomId), std::vector<std::string>{current.matchId});
    EXPECT_EQ(watcher->Get("matches", old.matchId)["roomId"], old.roomId)
        << "a match is still read by its id";
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
