/*
 * Exercises matchmaking from the outside: clients call v5_createTicket on a running server, the
 * pairing job ticks every 50 ms, and the tests read tickets and matches back through the clients
 * or straight from the store. Three fixtures start the game with different settings; the two later
 * ones inherit the helpers and replace only the start. Tests of one fixture share its server,
 * including tickets left in the pools. Pairing and sweeping happen in the background, so their
 * results are awaited with a time limit.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "CreatedMatchChecks.h"
#include "GameTest.h"
#include "Match/Json/MatchJsonCodec.h"

namespace Zelbar::Backend::Tests {
namespace {

using namespace CreatedMatchChecks;

// Every test pairs under a version of its own, so tickets of other tests never meet its own.
class MatchmakingTest : public GameTest {
protected:
    // The time limits 77 and 66 differ from each other and from the default 180, so a match's
    // value shows which setting it came from. Unlimited reach begins only after 600 seconds,
    // longer than any wait here, so ratings far apart can pair only through the widening of 400
    // per second.
    static void SetUpTestSuite() {
        StartGame({{"matchmaking",
                    {{"pairingIntervalMs", 50},
                     {"baseRatingDistance", 100},
                     {"ratingDistancePerSecond", 400},
                     {"unlimitedAfterSeconds", 600},
                     {"abandonedTicketGraceMs", 200},
                     {"standardTimeLimit", 77},
                     {"varietyTimeLimit", 66}}}});
    }

    // A request the server accepts; the refusal test spoils one parameter of it at a time. Type
    // and season together name the pool, so "standard" in season 4 goes to "standard-4".
    static Store::Json TicketParams(const std::string& type, const std::string& version) {
        return {{"type", type},
                {"version", version},
                {"season", 4},
                {"tokenMoveType", "Teleport"},
                {"isShinyName", true}};
    }

    // Within this collection a ticket's document id is its player's id, so a player has at most
    // one ticket per pool.
    static std::string TicketsOf(const std::string& poolId) {
        return "matchTicketPools/" + poolId + "/matchTickets";
    }

    // Returns the pool id from the reply. The check is an EXPECT because gtest's ASSERT macros can
    // be used only in functions that return void.
    static std::string CreateTicket(GameClient& player, const std::string& type,
                                    const std::string& version) {
        const auto result = player.Call("v5_createTicket", TicketParams(type, version));
        EXPECT_TRUE(result.ok) << result.message;
        return result.data.value("MatchTicketPoolId", "");
    }

    // Waits until pairing has written a match id into the player's own ticket. On a timeout it
    // records a failure and returns an empty string, so callers assert that the id is not empty
    // before they look up the match.
    static std::string AwaitMatchId(GameClient& player, const std::string& poolId,
                                    int patienceMs = 15000) {
        const auto ticket = player.AwaitDocument(
            TicketsOf(poolId), player.Id(),
            [](const Store::Json& t) { return !t.value("matchId", "").empty(); }, patienceMs);
        EXPECT_TRUE(ticket.has_value()) << "never paired";
        // EXPECT lets the function go on, so the empty optional must be caught before it is
        // dereferenced below.
        if (!ticket) {
            return {};
        }
        EXPECT_EQ((*ticket)["doneMatchMaking"], true);
        return (*ticket)["matchId"];
    }

    // Writes a season record straight into the store, as if the player had played before. It has
    // to come before the ticket is created, because the new ticket already shows the rating, grade
    // and streak.
    static void PutRecord(const std::string& type, const std::string& playerId, int rating,
                          int streak, const std::string& gradeId) {
        PutDocument(*server, "recordSeasons/4/recordTypes/" + type + "/records", playerId,
                    {{"playerId", playerId},
                     {"type", type},
                     {"season", 4},
                     {"currentStreak", streak},
                     {"rating", rating},
                     {"gradeId", gradeId}});
    }

    // Keeps the order in which the object yields its members, so comparing two results checks
    // their order as well as their names.
    static std::vector<std::string> KeysOf(const Store::Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) {
            keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(MatchmakingTest, TwoPlayersFindEachOtherInAMatchShowingTheirRecords) {
    auto alice = Player();
    auto bob = Player();
    PutDocument(*server, "players", alice->Id(), {{"id", alice->Id()}, {"name", "Alice"}});
    // The ratings differ by 50, which is within the base distance of 100, so the two can pair
    // without waiting for the reach to widen.
    PutRecord("standard", alice->Id(), 1500, 3, "9");
    PutRecord("standard", bob->Id(), 1450, 0, "8");

    // Alice queues alone first, so her ticket can be read in its unpaired state before Bob gives
    // the job a partner for her.
    ASSERT_EQ(CreateTicket(*alice, "standard", "pair-1"), "standard-4");
    const auto ticket = alice->Get(TicketsOf("standard-4"), alice->Id());
    // Pins the whole member list, so a member added, dropped or moved fails the test.
    EXPECT_EQ(KeysOf(ticket),
              (std::vector<std::string>{"playerId", "name", "season", "type", "matchId", "rating",
                                        "gradeId", "currentStreak", "createdAt", "doneMatchMaking",
                                        "version", "poolId", "tokenMoveType", "isShinyName"}));
    EXPECT_EQ(ticket["playerId"], alice->Id());
    EXPECT_EQ(ticket["name"], "Alice");
    EXPECT_EQ(ticket["matchId"], "");  // no one else plays this version yet
    EXPECT_EQ(ticket["rating"], 1500);
    EXPECT_EQ(ticket["gradeId"], "9");
    EXPECT_EQ(ticket["currentStreak"], 3);
    EXPECT_TRUE(ticket["createdAt"].contains("$timestamp"));
    EXPECT_EQ(ticket["doneMatchMaking"], false);
    EXPECT_EQ(ticket["poolId"], "standard-4");

    ASSERT_EQ(CreateTicket(*bob, "standard", "pair-1"), "standard-4");
    const auto matchId = AwaitMatchId(*alice, "standard-4");
    ASSERT_FALSE(matchId.empty());
    EXPECT_EQ(AwaitMatchId(*bob, "standard-4"), matchId);

    const auto match = StoredDocument(*server, "matches", matchId);
    // Encoding a default match yields the expected members, so the stored document is held to the
    // codec's own shape instead of a second list kept here.
    EXPECT_EQ(KeysOf(match), KeysOf(Match::Json::MatchJsonCodec::ToDocument({})));
    EXPECT_EQ(match["id"], matchId);
    EXPECT_EQ(match["type"], "standard");
    EXPECT_EQ(match["season"], 4);
    EXPECT_EQ(match["timeLimit"], 77);
    EXPECT_EQ(match["turnCount"], 1);
    EXPECT_EQ(match["boardType"], "5x6");
    EXPECT_TRUE(match["winner"].is_null());
    EXPECT_TRUE(match["roomId"].is_null());
    EXPECT_EQ(match["obstacles"], Store::Json::array());
    EXPECT_TRUE(match["createdAt"].contains("$timestamp"));
    EXPECT_TRUE(match["startedAt"].contains("$timestamp"));
    ASSERT_EQ(match["players"].size(), 2U);
    const auto& a = match["players"][alice->Id()];
    const auto& b = match["players"][bob->Id()];
    EXPECT_EQ(a["name"], "Alice");
    EXPECT_EQ(a["ratingCurrent"], 1500);
    EXPECT_EQ(a["currentStreak"], 3);
    EXPECT_EQ(a["currentGradeId"], "9");
    // Bob has no document in "players", unlike Alice, so he appears under the fallback name.
    EXPECT_EQ(b["name"], "Player");
    EXPECT_EQ(b["ratingCurrent"], 1450);
    EXPECT_EQ(b["currentGradeId"], "8");
    // Exactly one side moves first, and the next check ties the opening turn to that side.
    EXPECT_NE(a["isFirst"], b["isFirst"]);
    EXPECT_EQ(match["turnPlayerId"], a["isFirst"] == true ? alice->Id() : bob->Id());
    for (const auto* entry : {&a, &b}) {
        EXPECT_EQ((*entry)["timeLeft"], 77.0);
        // Pairing does not count as joining. LivenessStarter asks for isJoined on both entries, so
        // this match gets no liveness document from it yet.
        EXPECT_EQ((*entry)["isJoined"], false);
        EXPECT_EQ((*entry)["canStart"], false);
        EXPECT_EQ((*entry)["tokenMoveType"], "Teleport");
        EXPECT_EQ((*entry)["isShinyName"], true);
    }
    for (const auto& [id, token] : match["tokens"].items()) {
        EXPECT_EQ(token["height"], 1) << id;
        EXPECT_EQ(token["jumpPower"], 3) << id;
    }
    ExpectPlayableStart(match);
}

// Only the high player has a record. The reach after two seconds is 100 + 400 * 2 = 900 and it
// keeps growing, so the pair is refused at first and accepted some ticks later.
TEST_F(MatchmakingTest, FarApartRatingsPairOnceTheReachHasWidened) {
    auto low = Player();
    auto high = Player();
    PutRecord("standard", high->Id(), 2000, 0, "12");
    CreateTicket(*low, "standard", "far-1");
    CreateTicket(*high, "standard", "far-1");
    // Twice the usual patience, since the reach must first grow to the rating gap.
    const auto matchId = AwaitMatchId(*low, "standard-4", 30000);
    ASSERT_FALSE(matchId.empty());
    EXPECT_EQ(AwaitMatchId(*high, "standard-4"), matchId);
}

TEST_F(MatchmakingTest, APlayerHoldsOneLiveTicketAndANewOneCarriesNoOldMatch) {
    auto alice = Player();
    auto bob = Player();
    CreateTicket(*alice, "standard", "one-1");
    // The second ticket goes to another pool and so cannot overwrite the first; the server has to
    // remove the standard one itself, which the next check confirms.
    ASSERT_EQ(CreateTicket(*alice, "variety", "one-1"), "variety-4");
    EXPECT_TRUE(alice->Get(TicketsOf("standard-4"), alice->Id()).is_null());
    EXPECT_EQ(alice->Get(TicketsOf("variety-4"), alice->Id())["matchId"], "");
    // Only the owner reads or deletes a ticket.
    EXPECT_TRUE(bob->Get(TicketsOf("variety-4"), alice->Id()).is_null());
    // The ticket exists, as Alice has just read it, so Bob's null above was a refusal and not an
    // absence.
    EXPECT_EQ(bob->Delete(TicketsOf("variety-4"), alice->Id()), "permission-denied");

    CreateTicket(*bob, "variety", "one-1");
    const auto matchId = AwaitMatchId(*alice, "variety-4");
    ASSERT_FALSE(matchId.empty());
    // The new ticket takes the same document id as the paired one. A match id left over from it
    // would send the client back to the old match. Bob's ticket is already paired, so no partner
    // is waiting under this version and the empty id stays readable.
    CreateTicket(*alice, "variety", "one-1");
    const auto again = alice->Get(TicketsOf("variety-4"), alice->Id());
    EXPECT_EQ(again["matchId"], "");
    EXPECT_EQ(again["doneMatchMaking"], false);
}

// The deleted ticket was the oldest of the three. If it still counted, it could take b or c as its
// partner, and those two would not end up in the same match.
TEST_F(MatchmakingTest, ADeletedTicketIsNotPaired) {
    auto gone = Player();
    auto b = Player();
    auto c = Player();
    CreateTicket(*gone, "standard", "gone-1");
    ASSERT_EQ(gone->Delete(TicketsOf("standard-4"), gone->Id()), "ok");
    CreateTicket(*b, "standard", "gone-1");
    CreateTicket(*c, "standard", "gone-1");
    const auto matchId = AwaitMatchId(*b, "standard-4");
    ASSERT_FALSE(matchId.empty());
    EXPECT_EQ(AwaitMatchId(*c, "standard-4"), matchId);
    EXPECT_TRUE(gone->Get(TicketsOf("standard-4"), gone->Id()).is_null());
}

TEST_F(MatchmakingTest, ATicketWithMistypedMembersIsLeftOutWithoutStoppingThePool) {
    // Written straight into the store. Its empty matchId makes it look unpaired, while
    // doneMatchMaking, version and rating have the wrong JSON types, so the pairing job meets it
    // on its ticks while b and c wait.
    PutDocument(*server, TicketsOf("standard-4"), "mistyped",
                {{"playerId", "mistyped"},
                 {"matchId", ""},
                 {"doneMatchMaking", "no"},
                 {"version", 7},
                 {"rating", "high"}});
    auto b = Player();
    auto c = Player();
    CreateTicket(*b, "standard", "mistyped-1");
    CreateTicket(*c, "standard", "mistyped-1");
    const auto matchId = AwaitMatchId(*b, "standard-4");
    ASSERT_FALSE(matchId.empty());
    EXPECT_EQ(AwaitMatchId(*c, "standard-4"), matchId);
    // The odd ticket is neither paired nor removed; it simply stays in the pool.
    EXPECT_EQ(StoredDocument(*server, TicketsOf("standard-4"), "mistyped")["matchId"], "");
}

TEST_F(MatchmakingTest, ARequestOutsideTheRulesIsRefusedNamingTheParameter) {
    auto player = Player();
    // A null value removes the parameter, and any other value replaces it, so each case differs
    // from a valid request in one place only.
    const auto with = [](const char* name, Store::Json value) {
        auto params = TicketParams("standard", "bad-1");
        if (value.is_null()) {
            params.erase(name);
        } else {
            params[name] = std::move(value);
        }
        return params;
    };
    // Covers wrong values, wrong JSON types (season "4" as a string), an empty version, one of 33
    // characters, one with a space, and a missing parameter.
    const std::vector<std::pair<Store::Json, std::string>> cases = {
        {with("type", "free"), "type"},
        {with("type", 3), "type"},
        {with("season", 3), "season"},
        {with("season", "4"), "season"},
        {with("tokenMoveType", "Fly"), "tokenMoveType"},
        {with("version", ""), "version"},
        {with("version", std::string(33, '1')), "version"},
        {with("version", "1.0 beta"), "version"},
        {with("isShinyName", nullptr), "isShinyName"},
    };
    for (const auto& [params, parameter] : cases) {
        const auto result = player->Call("v5_createTicket", params);
        EXPECT_FALSE(result.ok) << params.dump();
        EXPECT_EQ(result.functionCode, "invalid-argument") << params.dump();
        // With a single parameter spoiled, the message has to name that one for the client to know
        // what to correct.
        EXPECT_NE(result.message.find(parameter), std::string::npos) << result.message;
    }
    // No refused request may leave a ticket behind in the pool.
    EXPECT_TRUE(player->Get(TicketsOf("standard-4"), player->Id()).is_null());
}

TEST_F(MatchmakingTest, VarietyMatchesGiveBothSidesTheSameMirroredLayout) {
    for (int round = 0; round < 3; ++round) {
        auto a = Player();
        auto b = Player();
        const auto version = "variety-" + std::to_string(round);
        CreateTicket(*a, "variety", version);
        CreateTicket(*b, "variety", version);
        const auto matchId = AwaitMatchId(*a, "variety-4");
        ASSERT_FALSE(matchId.empty());
        const auto match = StoredDocument(*server, "matches", matchId);
        EXPECT_EQ(match["type"], "variety");
        EXPECT_EQ(match["timeLimit"], 66);
        const auto board = match["boardType"].get<std::string>();
        ASSERT_TRUE(board == "5x6" || board == "6x7") << board;
        // The board name gives width by depth, and both sizes are one deeper than wide: "5x6" is 5
        // wide and 6 deep, "6x7" is 6 wide and 7 deep.
        const int width = board == "5x6" ? 5 : 6;
        const int depth = width + 1;
        EXPECT_EQ(DiceOf(match, a->Id(), width), DiceOf(match, b->Id(), width));
        std::set<std::pair<int, int>> obstacles;
        for (const auto& obstacle : match["obstacles"]) {
            obstacles.insert({obstacle["positionX"].get<int>(), obstacle["positionZ"].get<int>()});
        }
        for (const auto& [x, z] : obstacles) {
            // Mirroring is a half turn of the board. On 5x6 an obstacle at (1, 2) needs one at (5
            // - 1 - 1, 6 - 1 - 2) = (3, 3), so both players see the same obstacles from their own
            // side.
            EXPECT_TRUE(obstacles.contains({width - 1 - x, depth - 1 - z}));
        }
        ExpectPlayableStart(match);
    }
}

// The owner cancelled before the ticket's answer arrived, or its app closed: it no longer listens
// to its ticket, and nobody must be paired with it.
TEST_F(MatchmakingTest, ATicketNobodyListensToAnyMoreIsDeletedUnpaired) {
    // The two ways of losing a listener: an explicit unlisten on an open connection, and the
    // connection going away with the client.
    const struct {
        const char* name;
        bool closesConnection;
    } cases[] = {{"stops listening", false}, {"closes the app", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string version =
            std::string("gone-") + (c.closesConnection ? "closed" : "quiet");
        auto gone = Player();
        auto staying = Player();
        // Kept apart from the client, which no longer exists after the reset in the second case.
        const auto goneId = gone->Id();
        std::string listener;
        for (auto* player : {gone.get(), staying.get()}) {
            // Versions of their own: the two must not pair with each other.
            const auto own = version + (player == gone.get() ? "-a" : "-b");
            ASSERT_EQ(CreateTicket(*player, "standard", own), "standard-4");
            // Both must listen first: the sweeper acts when a ticket loses its last listener, so
            // one that never had any would not be swept.
            const auto reply = player->Protocol().Request(
                "listen", {{"collection", TicketsOf("standard-4")}, {"docId", player->Id()}});
            ASSERT_EQ(reply["ok"], true) << reply.dump();
            if (player == gone.get()) {
                // Needed below to end this one listener while the connection stays open.
                listener = reply["result"]["listenerId"];
            }
        }
        if (c.closesConnection) {
            gone.reset();
        } else {
            ASSERT_EQ(gone->Protocol().Request("unlisten", {{"listenerId", listener}})["ok"], true);
        }
        // Asks the server's store directly, because the owner's client may already be gone.
        const auto deleted = [&] {
            return StoredDocument(*server, TicketsOf("standard-4"), goneId).is_null();
        };
        QElapsedTimer waited;
        waited.start();
        // The grace is 200 ms, and eight seconds leave room for a slow machine. This fixture keeps
        // the default expiry of 60 seconds, so a ticket that goes within this wait was swept and
        // did not expire.
        while (!deleted() && waited.elapsed() < 8000) {
            QThread::msleep(50);
        }
        EXPECT_TRUE(deleted()) << "the abandoned ticket is still there";
        // The second player still listens, so only the abandoned ticket may go. Its own version
        // also kept it from being paired meanwhile.
        EXPECT_EQ(staying->Get(TicketsOf("standard-4"), staying->Id())["matchId"], "")
            << "a ticket still listened to stays";
        EXPECT_EQ(staying->Delete(TicketsOf("standard-4"), staying->Id()), "ok");
    }
}

// Tickets live a second here, and only the two released versions may queue.
class TicketLifetimeTest : public MatchmakingTest {
protected:
    // Hides the parent's function of the same name; gtest calls the one it finds through this
    // fixture, so only these settings apply.
    static void SetUpTestSuite() {
        StartGame({{"matchmaking",
                    {{"pairingIntervalMs", 50},
                     {"ticketExpirySeconds", 1},
                     {"releasedVersions", {"1.0.0", "1.0.1"}}}}});
    }
};

// Its owner may have cancelled before the answer or closed the app: nobody is paired with a
// ticket that old, and a client still waiting sees it go and asks again.
TEST_F(TicketLifetimeTest, AnUnpairedTicketExpiresAndANewOneWaitsAgain) {
    // The player only reads the ticket and never listens to it, so the sweeper has no part in its
    // removal and the one-second expiry must do it.
    auto player = Player();
    ASSERT_EQ(CreateTicket(*player, "standard", "1.0.0"), "standard-4");
    QElapsedTimer waited;
    waited.start();
    while (!player->Get(TicketsOf("standard-4"), player->Id()).is_null() &&
           waited.elapsed() < 8000) {
        QThread::msleep(50);
    }
    EXPECT_TRUE(player->Get(TicketsOf("standard-4"), player->Id()).is_null())
        << "the ticket outlived its expiry";
    // The same player and pool are used again, which shows that an expired ticket does not block a
    // new one.
    ASSERT_EQ(CreateTicket(*player, "standard", "1.0.0"), "standard-4");
    EXPECT_EQ(player->Get(TicketsOf("standard-4"), player->Id())["matchId"], "");
}

// Its own server: the pairing below must not race the short expiry above on a slow machine.
class ReleasedVersionsTest : public MatchmakingTest {
protected:
    // Leaves ticketExpirySeconds out, so tickets here last the default 60 seconds.
    static void SetUpTestSuite() {
        StartGame({{"matchmaking",
                    {{"pairingIntervalMs", 50}, {"releasedVersions", {"1.0.0", "1.0.1"}}}}});
    }
};

TEST_F(ReleasedVersionsTest, OnlyReleasedVersionsQueue) {
    const struct {
        const char* version;
        // "1.0.1+farm" begins with a released version, so it would pass if versions were compared
        // by prefix.
        bool accepted;
    } cases[] = {{"1.0.1", true}, {"1.0.1+farm", false}, {"9.9.9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto player = Player();
        const auto result = player->Call("v5_createTicket", TicketParams("variety", c.version));
        EXPECT_EQ(result.ok, c.accepted) << result.message;
        if (!c.accepted) {
            EXPECT_EQ(result.functionCode, "invalid-argument");
            EXPECT_NE(result.message.find("version"), std::string::npos) << result.message;
            // A refused version must not leave a ticket waiting, even though the call has already
            // reported the error.
            EXPECT_TRUE(player->Get(TicketsOf("variety-4"), player->Id()).is_null());
        }
    }
    auto a = Player();
    auto b = Player();
    CreateTicket(*a, "variety", "1.0.1");
    CreateTicket(*b, "variety", "1.0.1");
    // The accepted case above left its own 1.0.1 ticket in this pool, so a may meet that one or b;
    // the check asks only for some match.
    EXPECT_FALSE(AwaitMatchId(*a, "variety-4").empty()) << "released versions still pair";
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
