/*
 * Runs the room functions against a started game server and checks both the answers and the stored
 * documents. The tests create and join through client calls, and write to the store directly to
 * set up states such as a closed room or an old claim. Each fixture starts the game once for its
 * suite with its own number of room ids: many for the general tests, two where exhaustion and
 * reuse must be certain.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatedMatchChecks.h"
#include "Game/Common/ServerTime.h"
#include "GameTest.h"
#include "RoomRequests.h"

namespace Zelbar::Backend::Tests {
namespace {

using namespace CreatedMatchChecks;

Store::Json RoomParams(const Store::Json& changes = Store::Json::object()) {
    return RoomRequests::CreateParams(changes);
}

using RoomRequests::JoinParams;

int CountOf(const std::vector<Game::Creation::DiceShape>& dice, Game::Creation::DiceShape kind) {
    return static_cast<int>(std::count(dice.begin(), dice.end(), kind));
}

// Room ids below 50000 only, so "99999" names no room.
class RoomsTest : public GameTest {
protected:
    static void SetUpTestSuite() { StartGame({{"rooms", {{"roomIdSpace", 50000}}}}); }

    struct Room {
        std::string roomId;
        std::string matchId;
    };

    // Checks with EXPECT because ASSERT can only be used in functions that return void; on a
    // failure the test goes on with whatever ids came back.
    static Room Create(GameClient& creator, const Store::Json& changes = Store::Json::object()) {
        const auto result = creator.Call("v5_roomCreate", RoomParams(changes));
        EXPECT_TRUE(result.ok) << result.message;
        return {result.data.value("RoomId", ""), result.data.value("MatchId", "")};
    }

    static std::string Join(GameClient& joiner, const std::string& roomId) {
        const auto result = joiner.Call("v3_roomJoin", JoinParams(roomId));
        EXPECT_TRUE(result.ok) << result.message;
        // The fallback keeps an answer without the member apart from the empty id that stands for
        // no room.
        return result.data.value("MatchId", "<none>");
    }

    static void Close(const std::string& matchId) {
        auto match = StoredDocument(*server, "matches", matchId);
        match["isEnded"] = true;
        PutDocument(*server, "matches", matchId, match);
    }
};

TEST_F(RoomsTest, TheJoinerIsSeatedOppositeTheCreatorWithTheRulesDice) {
    auto alice = Player();
    auto bob = Player();
    // Written before the room is made, since the rating, streak and grade are taken into the
    // creator's entry at creation.
    PutDocument(
        *server, "recordSeasons/4/recordTypes/standard/records", alice->Id(),
        {{"playerId", alice->Id()}, {"rating", 1300}, {"currentStreak", 2}, {"gradeId", "6"}});
    const auto room = Create(*alice, {{"boardType", "6x7"},
                                      {"isFirst", true},
                                      {"numberOfObstacles", 4},
                                      {"firstTallDice", 2},
                                      {"firstHighJumpDice", 1},
                                      {"secondLowJumpDice", 3}});
    ASSERT_EQ(room.roomId.size(), 5U);
    auto waiting = StoredDocument(*server, "matches", room.matchId);
    EXPECT_EQ(waiting["type"], "room");
    EXPECT_EQ(waiting["roomId"], room.roomId);
    EXPECT_EQ(waiting["boardType"], "6x7");
    EXPECT_EQ(waiting["timeLimit"], 120);
    EXPECT_EQ(waiting["turnCount"], 1);
    EXPECT_EQ(waiting["turnPlayerId"], alice->Id());
    ASSERT_EQ(waiting["players"].size(), 1U);
    const auto& creator = waiting["players"][alice->Id()];
    EXPECT_EQ(creator["isJoined"], false);
    EXPECT_EQ(creator["isFirst"], true);
    EXPECT_EQ(creator["ratingCurrent"], 1300);
    EXPECT_EQ(creator["currentStreak"], 2);
    EXPECT_EQ(creator["currentGradeId"], "6");
    // Only the creator's six tokens exist until someone joins, while the obstacles are all placed
    // at creation.
    EXPECT_EQ(waiting["tokens"].size(), 6U);
    EXPECT_EQ(waiting["obstacles"].size(), 4U);

    ASSERT_EQ(Join(*bob, room.roomId), room.matchId);
    const auto match = StoredDocument(*server, "matches", room.matchId);
    ASSERT_EQ(match["players"].size(), 2U);
    const auto& joiner = match["players"][bob->Id()];
    EXPECT_EQ(joiner["isJoined"], true);
    EXPECT_EQ(joiner["isFirst"], false);
    EXPECT_EQ(joiner["timeLeft"], 120.0);
    EXPECT_EQ(joiner["tokenMoveType"], "Teleport");
    EXPECT_EQ(match["turnPlayerId"], alice->Id());
    const auto first = DiceOf(match, alice->Id(), 6);
    const auto second = DiceOf(match, bob->Id(), 6);
    // Each shape is a height and a jump power. Of the first side's six dice, 2 tall and 1
    // high-jump leave 3 ordinary {1, 3} ones; the second side has 3 low-jump and 3 ordinary.
    EXPECT_EQ(CountOf(first, {2, 3}), 2);
    EXPECT_EQ(CountOf(first, {1, 4}), 1);
    EXPECT_EQ(CountOf(first, {1, 3}), 3);
    EXPECT_EQ(CountOf(second, {1, 2}), 3);
    EXPECT_EQ(CountOf(second, {1, 3}), 3);
    std::set<std::pair<int, int>> obstacles;
    for (const auto& obstacle : match["obstacles"]) {
        obstacles.insert({obstacle["positionX"].get<int>(), obstacle["positionZ"].get<int>()});
    }
    // Mirrored about the centre of a board with columns 0 to 5 and rows 0 to 6: an obstacle at (1,
    // 2) needs one at (4, 4).
    for (const auto& [x, z] : obstacles) {
        EXPECT_TRUE(obstacles.contains({5 - x, 6 - z})) << x << "," << z;
    }
    ExpectPlayableStart(match);
}

TEST_F(RoomsTest, ACreatorMovingSecondGivesTheFirstTurnToTheJoiner) {
    // False puts the creator second; null leaves the side to the draw, so the checks below follow
    // the side that was stored.
    for (const auto& isFirst : {Store::Json(false), Store::Json(nullptr)}) {
        auto creator = Player();
        auto joiner = Player();
        const auto room = Create(*creator, {{"isFirst", isFirst},
                                            {"numberOfObstacles", 3},
                                            {"isSymmetricObstacles", false},
                                            {"firstTallDice", 5}});
        ASSERT_EQ(Join(*joiner, room.roomId), room.matchId);
        const auto match = StoredDocument(*server, "matches", room.matchId);
        const bool creatorFirst = match["players"][creator->Id()]["isFirst"];
        // A null value does not equal false, so only the case with a fixed side is held to it.
        if (isFirst == false) {
            EXPECT_FALSE(creatorFirst);
        }
        EXPECT_NE(match["players"][joiner->Id()]["isFirst"], creatorFirst);
        const auto& firstId = creatorFirst ? creator->Id() : joiner->Id();
        EXPECT_EQ(match["turnPlayerId"], firstId);
        // The first dice belong to the side that moves first, whoever made the room: with the
        // joiner first, the five tall dice are the joiner's.
        EXPECT_EQ(CountOf(DiceOf(match, firstId, 5), {2, 3}), 5);
        EXPECT_EQ(match["obstacles"].size(), 3U);
        ExpectPlayableStart(match);
    }
}

TEST_F(RoomsTest, UnknownFullAndClosedRoomsAnswerWithoutAMatch) {
    auto alice = Player();
    auto bob = Player();
    auto carol = Player();
    EXPECT_EQ(Join(*bob, "99999"), "");

    const auto room = Create(*alice);
    ASSERT_EQ(Join(*bob, room.roomId), room.matchId);
    // A full room gets the same answer as an id with no room, and carol is not added: the count
    // below stays 2.
    EXPECT_EQ(Join(*carol, room.roomId), "");
    EXPECT_EQ(Join(*bob, room.roomId), room.matchId);  // the joiner asking again
    EXPECT_EQ(StoredDocument(*server, "matches", room.matchId)["players"].size(), 2U);

    const auto closed = Create(*carol);
    Close(closed.matchId);
    // The id's claim still names the closed match, so this holds only because the lookup tests the
    // match itself.
    EXPECT_EQ(Join(*bob, closed.roomId), "");
}

// The client shows an empty match id as a room that does not exist; an error would read as a
// lost connection.
TEST_F(RoomsTest, JoiningOnesOwnRoomAnswersAsARoomThatDoesNotExist) {
    auto alice = Player();
    const auto room = Create(*alice);
    const auto result = alice->Call("v3_roomJoin", JoinParams(room.roomId));
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.data, (Store::Json{{"MatchId", ""}}));
    EXPECT_EQ(StoredDocument(*server, "matches", room.matchId)["players"].size(), 1U);
}

TEST_F(RoomsTest, ANewRoomAbandonsTheCreatorsRoomThatNobodyJoined) {
    auto alice = Player();
    auto bob = Player();
    const auto first = Create(*alice);
    const auto second = Create(*alice);
    const auto abandoned = StoredDocument(*server, "matches", first.matchId);
    EXPECT_EQ(abandoned["isInvalid"], true);
    EXPECT_EQ(abandoned["isEnded"], true);
    // Not compared with an empty id: the first room is closed before the second picks its id, so
    // the second may draw the same one, and bob would then join that.
    EXPECT_NE(Join(*bob, first.roomId), first.matchId);
    EXPECT_EQ(StoredDocument(*server, "matches", second.matchId)["isEnded"], false);
}

// A client writing a claim could hold an id for ever, or hand it to a second room.
TEST_F(RoomsTest, ClientsCanNeitherReadNorWriteTheRoomIdClaims) {
    auto alice = Player();
    const auto room = Create(*alice);
    // Shows that the claim exists, so the refusals below are not about a missing document.
    EXPECT_EQ(StoredDocument(*server, "roomIds", room.roomId)["matchId"], room.matchId);
    const Store::Json key{{"collection", "roomIds"}, {"docId", room.roomId}};
    EXPECT_EQ(alice->Protocol().Request("get", key)["error"]["code"], "permission-denied");
    EXPECT_EQ(alice->Protocol().Request("query", {{"collection", "roomIds"}})["error"]["code"],
              "permission-denied");
    EXPECT_EQ(alice->Set("roomIds", room.roomId, {{"matchId", "mine"}}), "permission-denied");
    // Covers writing a claim for an id of the client's own choosing; 49999 is the highest id in
    // this space.
    EXPECT_EQ(alice->Set("roomIds", "49999", {{"matchId", "mine"}}), "permission-denied");
    EXPECT_EQ(alice->Delete("roomIds", room.roomId), "permission-denied");
    EXPECT_EQ(StoredDocument(*server, "roomIds", room.roomId)["matchId"], room.matchId);
}

TEST_F(RoomsTest, RulesOutsideTheLimitsAreRefusedNamingTheFault) {
    auto player = Player();
    // Each case pairs a departure from valid parameters with text that the refusal must contain. A
    // 6x7 board has 42 squares, and two sides of 6 dice leave 30 for obstacles, so 31 is refused
    // and 30 is accepted further down. Special dice are summed per side: 3 + 2 + 1 is 6, one more
    // than a side of five holds.
    const std::vector<std::pair<Store::Json, std::string>> cases = {
        {{{"boardType", "7x8"}}, "boardType"},
        {{{"isFirst", "yes"}}, "isFirst"},
        {{{"timeLimit", 5}}, "timeLimit"},
        {{{"timeLimit", 100000}}, "timeLimit"},
        {{{"numberOfObstacles", -1}}, "numberOfObstacles"},
        {{{"numberOfObstacles", 21}}, "numberOfObstacles"},
        {{{"boardType", "6x7"}, {"numberOfObstacles", 31}}, "numberOfObstacles"},
        {{{"isSymmetricObstacles", nullptr}}, "isSymmetricObstacles"},
        {{{"firstTallDice", -1}}, "firstTallDice"},
        {{{"firstTallDice", 3}, {"firstHighJumpDice", 2}, {"firstLowJumpDice", 1}}, "first"},
        {{{"secondLowJumpDice", 6}}, "second"},
        {{{"season", 5}}, "season"},
        {{{"tokenMoveType", "Slide"}}, "tokenMoveType"},
    };
    for (const auto& [changes, fault] : cases) {
        const auto result = player->Call("v5_roomCreate", RoomParams(changes));
        EXPECT_FALSE(result.ok) << changes.dump();
        EXPECT_EQ(result.functionCode, "invalid-argument") << changes.dump();
        EXPECT_NE(result.message.find(fault), std::string::npos) << result.message;
    }
    // The largest legal rules are accepted.
    const auto full = player->Call("v5_roomCreate", RoomParams({{"boardType", "6x7"},
                                                                {"numberOfObstacles", 30},
                                                                {"firstTallDice", 6},
                                                                {"secondHighJumpDice", 3},
                                                                {"secondLowJumpDice", 3}}));
    EXPECT_TRUE(full.ok) << full.message;
    // Too short, not digits, and five digits sent as a number instead of a string.
    for (const auto& bad : {Store::Json("1234"), Store::Json("abcde"), Store::Json(12345)}) {
        auto params = JoinParams("00000");
        params["roomId"] = bad;
        EXPECT_EQ(player->Call("v3_roomJoin", params).functionCode, "invalid-argument");
    }
}

// Two room ids only.
class RoomIdsTest : public GameTest {
protected:
    static void SetUpTestSuite() { StartGame({{"rooms", {{"roomIdSpace", 2}}}}); }
};

TEST_F(RoomIdsTest, OpenRoomsNeverShareAnIdAndAClosedRoomFreesItsId) {
    auto a = Player();
    auto b = Player();
    auto c = Player();
    const auto first = a->Call("v5_roomCreate", RoomParams());
    const auto second = b->Call("v5_roomCreate", RoomParams());
    ASSERT_TRUE(first.ok && second.ok);
    // Ids are drawn at random, so which room gets which is open; with two rooms in a space of two,
    // both must be in use.
    const std::set<std::string> ids = {first.data["RoomId"], second.data["RoomId"]};
    EXPECT_EQ(ids, (std::set<std::string>{"00000", "00001"}));

    // Picking walks the whole space after its random draws, so this refusal does not depend on
    // luck.
    const auto none = c->Call("v5_roomCreate", RoomParams());
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.functionCode, "resource-exhausted");

    auto match = StoredDocument(*server, "matches", first.data["MatchId"]);
    match["isEnded"] = true;
    PutDocument(*server, "matches", first.data["MatchId"], match);
    const auto third = c->Call("v5_roomCreate", RoomParams());
    ASSERT_TRUE(third.ok) << third.message;
    // The other id is still held by an open room, so the freed one is the only possible answer.
    EXPECT_EQ(third.data["RoomId"], first.data["RoomId"]);
}

// Two room ids, claimed before their rooms are stored: the store may commit a claim apart
// from its room (a batch full of new keys, or a wait for another instance's lock).
class RoomIdClaimsTest : public GameTest {
protected:
    static void SetUpTestSuite() { StartGame({{"rooms", {{"roomIdSpace", 2}}}}); }
};

TEST_F(RoomIdClaimsTest, AFreshClaimWhoseRoomIsNotStoredYetKeepsItsIdAndAnOldOneDoesNot) {
    using Game::Common::ServerTime;
    const auto now = QDateTime::currentDateTimeUtc();
    // Names a match that is not stored. The claim is fresh, under the 60000 ms a missing room is
    // waited for, so the id stays held.
    PutDocument(*server, "roomIds", "00000",
                {{"matchId", "coming"}, {"claimedAt", ServerTime::At(now)}});
    // Claimed 120 seconds ago, 120000 ms against the limit of 60000, so the id is free again.
    PutDocument(*server, "roomIds", "00001",
                {{"matchId", "never"}, {"claimedAt", ServerTime::At(now.addSecs(-120))}});
    auto a = Player();
    auto b = Player();
    const auto created = a->Call("v5_roomCreate", RoomParams());
    ASSERT_TRUE(created.ok) << created.message;
    EXPECT_EQ(created.data["RoomId"], "00001");
    // Now 00001 is held by an open room and 00000 still by its fresh claim; this needs the test to
    // get here within a minute of the time taken above.
    EXPECT_EQ(b->Call("v5_roomCreate", RoomParams()).functionCode, "resource-exhausted");
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
