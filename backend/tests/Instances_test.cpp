/*
 * Runs several server processes against one database and checks that clients cannot tell which one
 * they are connected to. Each test starts its instances with common settings, connects clients to
 * chosen ones by index, and looks for effects that must cross over: sessions, snapshots, messages,
 * matches and room ids. Other tests kill a process or restart the database and check that work is
 * taken over and acknowledged writes survive. What clients cannot read is fetched with the admin
 * command. Background work is awaited by polling with a bounded number of tries.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <map>
#include <set>

#include "BackendTest.h"
#include "GameClient.h"
#include "OnlineMoveWriter.h"
#include "PostgresTest.h"
#include "RoomRequests.h"

namespace Zelbar::Backend::Tests {
namespace {

// Several server processes on one PostgreSQL database, as behind a load balancer.
class InstancesTest : public PostgresDatabaseTest {
protected:
    // The server processes are destroyed before the base class tears down the database they use.
    void TearDown() override {
        instances.clear();
        PostgresDatabaseTest::TearDown();
    }

    void StartInstances(int count, Store::Json settings = Store::Json::object()) {
        settings["store"] = database;
        // Kept so that an instance added later in a test gets the same settings and the same
        // database.
        shared = settings;
        for (int i = 0; i < count; ++i) {
            AddInstance();
        }
    }

    void AddInstance() {
        instances.push_back(std::make_unique<BackendProcess>(shared));
        // A failed assertion here returns from this method only; a loop calling it goes on.
        ASSERT_TRUE(instances.back()->Start());
    }

    // The pong the test trigger wrote, once it equals `ping` (or what it is when time runs out).
    static Store::Json AwaitPong(ProtocolClient& client, const Store::Json& key, int ping) {
        Store::Json pong;
        // Starts from null, which differs from any number, so at least one read is made. Fifty
        // tries with 100 ms between them give the trigger about five seconds.
        for (int tries = 0; tries < 50 && pong != ping; ++tries) {
            client.Idle(100);
            pong = client.Request("get", key)["result"]["data"].value("pong", Store::Json());
        }
        return pong;
    }

    std::unique_ptr<ProtocolClient> Connect(int instance) {
        auto client = std::make_unique<ProtocolClient>();
        EXPECT_TRUE(client->Open(instances[instance]->WebSocketUrl()));
        return client;
    }

    static std::string ErrorCode(const Store::Json& reply) {
        // A reply without an "ok" member counts as a success; the error code is read only when
        // "ok" is false.
        return reply.value("ok", true) ? std::string("ok")
                                       : reply["error"]["code"].get<std::string>();
    }

    // The admin command's view of a document; null when absent.
    Store::Json AdminGet(const std::string& collection, const std::string& id) {
        QString output;
        instances.front()->RunAdmin(
            {QStringLiteral("get-document"), QString::fromStdString(collection),
             QString::fromStdString(id)},
            &output);
        // Parsing does not throw. Unreadable output gives a discarded value, which is neither null
        // nor an object: TestJobRuns takes it for zero runs, and a wait for null goes on.
        return Store::Json::parse(output.toStdString(), nullptr, false);
    }

    // Runs are looked up under the instance's process id, which tells apart processes that share
    // one database. An instance without a document has run nothing.
    int TestJobRuns(const BackendProcess& instance) {
        const auto runs = AdminGet("testJobs", std::to_string(instance.Pid()));
        return runs.is_object() ? runs.value("runs", 0) : 0;
    }

    // The settings of the last StartInstances call, with the store filled in.
    Store::Json shared;
    std::vector<std::unique_ptr<BackendProcess>> instances;
};

// Both kinds of token issued by the first instance are tried on the second, each on its own
// connection, and must lead to the same user id.
TEST_F(InstancesTest, SessionsFromOneInstanceAreAcceptedByAnother) {
    StartInstances(2);
    auto onA = Connect(0);
    const auto session = onA->SignIn();
    auto byRefresh = Connect(1);
    const auto refreshed =
        byRefresh->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    ASSERT_EQ(ErrorCode(refreshed), "ok") << refreshed.dump();
    EXPECT_EQ(refreshed["result"]["userId"], session["userId"]);
    auto byAccess = Connect(1);
    const auto accessed =
        byAccess->Request("signInWithAccessToken", {{"accessToken", session["accessToken"]}});
    ASSERT_EQ(ErrorCode(accessed), "ok") << accessed.dump();
    EXPECT_EQ(accessed["result"]["userId"], session["userId"]);
}

TEST_F(InstancesTest, AListenerOnOneInstanceSeesEveryWriteOfAnotherInCommitOrder) {
    StartInstances(2);
    auto writer = Connect(0);
    const auto session = writer->SignIn();
    const std::string userId = session["userId"];
    auto reader = Connect(1);
    reader->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    const Store::Json key{{"collection", "devices"}, {"docId", userId + "-phone"}};
    auto body = key;
    body["data"] = {{"playerId", userId}, {"n", 0}};
    // The starting value is acknowledged before the listener is set up, so the listener's first
    // snapshot shows n as 0.
    ASSERT_EQ(ErrorCode(writer->Request("set", body)), "ok");
    ASSERT_EQ(ErrorCode(reader->Request("listen", key)), "ok");

    constexpr int Writes = 100;
    std::vector<int> ids;
    for (int n = 1; n <= Writes; ++n) {
        auto update = key;
        update["updates"] = {{"n", n}};
        // The updates are posted without waiting for replies, so many can be under way at once.
        // Replies are collected afterwards by request id.
        ids.push_back(writer->Post("update", update));
    }
    for (const int id : ids) {
        ASSERT_EQ(ErrorCode(writer->AwaitReply(id)), "ok");
    }
    // With 100 writes the list is 0 to 100, 101 values. Comparing for equality rules out skipped,
    // merged, repeated and reordered snapshots.
    std::vector<int> expected(Writes + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(reader->SnapshotsUpTo(Writes), expected);
}

// The message is sent through the first instance while the player is connected to the second, so
// it has to cross over through the database. The command's output is the id of the outbox
// document.
TEST_F(InstancesTest, AMessageReachesThePlayerOnWhicheverInstanceHoldsTheConnection) {
    StartInstances(2);
    auto player = Connect(1);
    const std::string playerId = player->SignIn()["userId"];
    QString id;
    ASSERT_EQ(
        instances[0]->RunAdmin({QStringLiteral("send-message"), QString::fromStdString(playerId),
                                QStringLiteral(R"({"text":"hello"})")},
                               &id),
        0);
    const auto push = player->NextPush();
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["op"], "message");
    EXPECT_EQ((*push)["message"]["text"], "hello");
    // Removed from the outbox once delivered, by one instance.
    for (int tries = 0; tries < 50 && !AdminGet("pushOutbox", id.trimmed().toStdString()).is_null();
         ++tries) {
        QThread::msleep(100);
    }
    EXPECT_TRUE(AdminGet("pushOutbox", id.trimmed().toStdString()).is_null());
    // A second delivery could arrive a little later than the first, so the test waits before
    // counting. NextPush has already taken the one expected message.
    player->Idle(300);
    EXPECT_EQ(player->PushCount(), 0u) << "delivered twice";
}

TEST_F(InstancesTest, AJobRunsOnOneOfThreeInstancesAndMovesWhenThatOneIsKilled) {
    StartInstances(3, {{"testJobs", true}});
    // Gives the instances time to settle who runs the job and to record at least one run.
    QThread::msleep(1500);
    std::vector<int> runs;
    for (const auto& instance : instances) {
        runs.push_back(TestJobRuns(*instance));
    }
    ASSERT_EQ(std::count_if(runs.begin(), runs.end(), [](int n) { return n > 0; }), 1)
        << runs[0] << " " << runs[1] << " " << runs[2];
    // The position in runs is also the position in instances: with runs of 0, 4 and 0 the holder
    // is 1.
    const auto holder =
        std::find_if(runs.begin(), runs.end(), [](int n) { return n > 0; }) - runs.begin();
    instances[holder]->Kill();
    // Erasing the killed process leaves the survivors at 0 and 1, and makes sure that AdminGet,
    // which goes through the front entry, uses a living one.
    instances.erase(instances.begin() + holder);

    std::vector<int> after;
    for (int tries = 0; tries < 50; ++tries) {
        QThread::msleep(100);
        after = {TestJobRuns(*instances[0]), TestJobRuns(*instances[1])};
        // Waits for at least four runs in total rather than the first, so that a second instance
        // wrongly running the job has time to show up in the counts.
        if (after[0] + after[1] > 3) {
            break;
        }
    }
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](int n) { return n > 0; }), 1)
        << after[0] << " " << after[1];
}

// Plays a whole match, from ticket to record, with each player talking only to their own instance.
// The short intervals in the settings keep pairing and liveness checks from slowing the test.
TEST_F(InstancesTest, AMatchIsPlayedByTwoPlayersOnTwoInstances) {
    StartInstances(2, {{"game",
                        {{"matchmaking", {{"pairingIntervalMs", 100}}},
                         {"liveness", {{"checkIntervalMs", 100}}}}}});
    GameClient a(instances[0]->WebSocketUrl());
    GameClient b(instances[1]->WebSocketUrl());
    std::vector<std::string> pools;
    for (auto* player : {&a, &b}) {
        ASSERT_TRUE(player->Call("v1_playerLookupOrCreate").ok);
        const auto ticket = player->Call("v5_createTicket", {{"type", "standard"},
                                                             {"version", "1.0.0"},
                                                             {"season", 4},
                                                             {"tokenMoveType", "Normal"},
                                                             {"isShinyName", true}});
        ASSERT_TRUE(ticket.ok) << ticket.message;
        pools.push_back(ticket.data.value("MatchTicketPoolId", ""));
    }
    std::vector<std::string> matchIds;
    for (auto* player : {&a, &b}) {
        // The number of match ids found so far picks the pool: 0 for the first player, 1 for the
        // second. Each ticket is stored under its player's id and gets a matchId once paired.
        const auto ticket = player->AwaitDocument(
            "matchTicketPools/" + pools[matchIds.size()] + "/matchTickets", player->Id(),
            [](const Store::Json& t) { return t.value("matchId", "") != ""; });
        ASSERT_TRUE(ticket);
        matchIds.push_back(ticket->value("matchId", ""));
    }
    ASSERT_EQ(matchIds[0], matchIds[1]);
    const auto matchId = matchIds[0];
    // The step is the outer loop, so both players have joined before either one says that the
    // match can start.
    for (const char* step : {".isJoined", ".canStart"}) {
        for (auto* player : {&a, &b}) {
            ASSERT_EQ(
                player->Update("matches", matchId, {{"players." + player->Id() + step, true}}),
                "ok")
                << player->LastError();
        }
    }
    // Each instance keeps what a liveness call reads of the match; the other's writes must
    // reach it.
    const auto liveness = [&](GameClient& player, GameClient& opponent) {
        return player.Call("v2_updateConnectionCheck",
                           {{"matchId", matchId}, {"opponentId", opponent.Id()}});
    };
    // Asked before any move, so that both instances have read the match while it was open. The
    // same calls at the end would then expose a stale copy.
    ASSERT_EQ(liveness(a, b).data["IsAlreadyEnded"], false);
    ASSERT_EQ(liveness(b, a).data["IsAlreadyEnded"], false);
    std::string winner;
    // The limit stops a match that never reaches a winner; the assertion after the loop then
    // fails.
    for (int moves = 0; moves < 400 && winner.empty(); ++moves) {
        // The match is read through the first instance even after a move made on the second. A
        // stale read would choose the wrong mover.
        const auto match = a.Get("matches", matchId);
        auto& mover = match["turnPlayerId"] == a.Id() ? a : b;
        // Every move takes 0.5 off the mover's remaining time, so 60 would become 59.5.
        const float timeLeft = match["players"][mover.Id()]["timeLeft"].get<float>() - 0.5f;
        const auto update =
            OnlineMoveWriter::UpdateFor(match, OnlineMoveWriter::RacingMove(match), timeLeft);
        ASSERT_EQ(mover.Update("matches", matchId, update), "ok") << mover.LastError();
        if (OnlineMoveWriter::EndsMatch(update)) {
            winner = update["winner"];
        }
    }
    ASSERT_FALSE(winner.empty());
    auto& reporter = winner == a.Id() ? a : b;
    ASSERT_EQ(reporter.Set("endedMatches", matchId, {{"id", matchId}, {"winner", winner}}), "ok");
    for (auto* player : {&a, &b}) {
        // Closing happens after the report, so each player waits on their own instance until the
        // match is ended and has an end time.
        const auto closed = player->AwaitDocument("matches", matchId, [](const Store::Json& m) {
            return m.value("isEnded", false) && !m["endedAt"].is_null();
        });
        ASSERT_TRUE(closed);
        EXPECT_EQ((*closed)["winner"], winner);
        const auto record =
            player->Get("recordSeasons/4/recordTypes/standard/records", player->Id());
        ASSERT_TRUE(record.is_object());
        // Closed once, though both instances saw the report.
        EXPECT_EQ(record["total"], 1);
        EXPECT_EQ(record["win"], player->Id() == winner ? 1 : 0);
    }
    EXPECT_EQ(liveness(a, b).data["IsAlreadyEnded"], true);
    EXPECT_EQ(liveness(b, a).data["IsAlreadyEnded"], true);
}

TEST_F(InstancesTest, ChangesWhoseTriggersTheirDeadHolderMissedAreRunByTheNextOne) {
    StartInstances(1);
    auto onA = Connect(0);
    const auto session = onA->SignIn();
    const Store::Json key{{"collection", "users"}, {"docId", session["userId"]}};
    auto ping = key;
    ping["data"] = {{"ping", 1}};
    ASSERT_EQ(ErrorCode(onA->Request("set", ping)), "ok");
    // The only instance holds the triggers.
    ASSERT_EQ(AwaitPong(*onA, key, 1), 1);
    // The second instance starts only after the first pong, which proves that the first instance
    // already holds the triggers.
    AddInstance();
    auto onB = Connect(1);
    onB->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    onB->Idle(600);  // B has asked for the triggers, and been refused, by now

    instances[0]->Kill();
    auto update = key;
    update["updates"] = {{"ping", 2}};
    // Written just after the kill, when the holder is dead and the second instance may not have
    // taken over yet. A pong of 2 shows that the change was still picked up.
    ASSERT_EQ(ErrorCode(onB->Request("update", update)), "ok");
    EXPECT_EQ(AwaitPong(*onB, key, 2), 2);
}

// Fewer room ids than creators, so every id is fought over by both instances in each round.
TEST_F(InstancesTest, RoomsCreatedAtOnceOnTwoInstancesNeverShareAnId) {
    // Twelve creators, six on each instance, compete for six ids, so at most six rooms can be open
    // and some creates have to be refused.
    constexpr int Ids = 6;
    constexpr int Creators = 12;
    StartInstances(2, {{"game", {{"rooms", {{"roomIdSpace", Ids}}}}}});
    const auto rules = RoomRequests::CreateParams({{"isFirst", true}});
    std::vector<std::unique_ptr<GameClient>> creators;
    creators.reserve(Creators);
    for (int i = 0; i < Creators; ++i) {
        creators.push_back(std::make_unique<GameClient>(instances[i % 2]->WebSocketUrl()));
    }
    std::map<std::string, std::string> everCreated;  // match id: room id, of every round
    // Each round's creates abandon the creators' rooms of the round before, freeing their ids.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<int> calls;
        calls.reserve(creators.size());
        for (auto& creator : creators) {
            // All creates of a round are posted before any reply is awaited, which lets the two
            // instances choose ids at the same time.
            calls.push_back(
                creator->Protocol().Post("call", {{"name", "v5_roomCreate"}, {"params", rules}}));
        }
        std::map<std::string, std::string> created;  // match id: room id
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto reply = creators[i]->Protocol().AwaitReply(calls[i]);
            if (!reply.value("ok", false)) {
                // Running out of ids is the one refusal accepted; any other error fails the test.
                EXPECT_EQ(reply["error"].value("functionCode", ""), "resource-exhausted")
                    << reply.dump();
                continue;
            }
            const auto room = Store::Json::parse(reply["result"]["data"].get<std::string>());
            created[room["MatchId"]] = room["RoomId"];
        }
        EXPECT_FALSE(created.empty());
        everCreated.insert(created.begin(), created.end());
        // Clients cannot list the rooms; every room of the test is one of these calls'.
        std::map<std::string, std::string> open;
        std::multiset<std::string> openIds;
        // Rooms of earlier rounds are read again too, since one that stayed open would still
        // occupy its id.
        for (const auto& [matchId, roomId] : everCreated) {
            const auto match = creators[0]->Get("matches", matchId);
            if (!match.value("isEnded", false) && !match.value("isInvalid", false)) {
                open[matchId] = match["roomId"];
                openIds.insert(match["roomId"].get<std::string>());
            }
        }
        // Equality works both ways: each room just created is open, and each older one is closed,
        // including those of creators refused in this round.
        EXPECT_EQ(open, created) << "the open rooms are this round's";
        for (const auto& id : std::set<std::string>(openIds.begin(), openIds.end())) {
            // Needed besides the comparison above: if two matches were both given room 3, open and
            // created would still be equal, but the count for 3 would be 2.
            EXPECT_EQ(openIds.count(id), 1u) << "room id " << id << " is open more than once";
        }
    }
}

// Its own cluster: restarting the shared one would cut every other test's connections.
TEST_F(InstancesTest, ADatabaseRestartLosesNoAcknowledgedWriteAndListenersResumeWithoutGaps) {
    auto own = PostgresServer::Start();
    ASSERT_NE(own, nullptr) << PostgresServer::Reason().toStdString();
    postgres = own.get();
    StartInstances(2);
    auto writer = Connect(0);
    const auto session = writer->SignIn();
    const std::string userId = session["userId"];
    auto reader = Connect(1);
    reader->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    const Store::Json key{{"collection", "devices"}, {"docId", userId + "-phone"}};
    auto body = key;
    body["data"] = {{"playerId", userId}, {"n", 0}};
    ASSERT_EQ(ErrorCode(writer->Request("set", body)), "ok");
    ASSERT_EQ(ErrorCode(reader->Request("listen", key)), "ok");

    // Holds the values whose writes were confirmed, beginning with the 0 just set, so back() is
    // valid from the start.
    std::vector<int> acknowledged{0};
    int n = 0;
    for (int round = 0; round < 3; ++round) {
        // Writes in flight when the database goes away, and after it is back.
        for (int i = 0; i < 40; ++i) {
            auto update = key;
            update["updates"] = {{"n", ++n}};
            // A failed reply does not tell whether the write was committed. Its number is left out
            // and not used again: if 12 fails, the list may run 10, 11, 13.
            if (ErrorCode(writer->Request("update", update)) == "ok") {
                acknowledged.push_back(n);
            }
            // The restart follows the eleventh request of each round. In the first round that puts
            // 1 to 11 before it and 12 to 40 after it.
            if (i == 10) {
                ASSERT_TRUE(own->Restart()) << PostgresServer::Reason().toStdString();
            }
        }
    }
    // The last writes, after the database is back for good, must get through.
    for (int tries = 0; tries < 100 && acknowledged.back() != n; ++tries) {
        auto update = key;
        update["updates"] = {{"n", ++n}};
        if (ErrorCode(writer->Request("update", update)) == "ok") {
            acknowledged.push_back(n);
        } else {
            QThread::msleep(100);
        }
    }
    ASSERT_EQ(acknowledged.back(), n);

    const auto seen = reader->SnapshotsUpTo(n);
    // Sorted with no equal neighbours means strictly rising: 0, 1, 1 passes the first check but
    // not the second. Gaps are allowed here, because an unconfirmed write may never have been
    // stored.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()) &&
                std::adjacent_find(seen.begin(), seen.end()) == seen.end())
        << "out of order or twice";
    for (const int value : acknowledged) {
        EXPECT_TRUE(std::binary_search(seen.begin(), seen.end(), value)) << "missed " << value;
    }
    // Reads the final value over a new connection, so the stored document is checked apart from
    // what the listener received.
    auto check = Connect(1);
    check->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    EXPECT_EQ(check->Request("get", key)["result"]["data"]["n"], n);
    // The local cluster is destroyed when the test body ends, before TearDown runs, so the
    // instances have to go first.
    instances.clear();
    database.clear();  // goes with its cluster
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
