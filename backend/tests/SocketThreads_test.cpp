/*
 * Runs the same traffic against a server configured with 0 and with 3 socket threads, expecting
 * identical behaviour from both. The order test uses raw sockets to pile up requests and compare
 * reply ids one by one; the listener test has one writer and eight readers of a single document.
 * The third test aborts busy connections while another client keeps working. SetUp starts a new
 * server for each test and parameter, and a last standalone test covers counts the server must
 * reject.
 */
#include "BackendTest.h"
#include "RawWebSocket.h"

#include <QTcpSocket>

namespace Zelbar::Backend::Tests {
namespace {

// The clients' sockets polled on threads of their own (3) or on the store's thread (0): the
// same replies, in the same order, and the same snapshots.
class SocketThreadsTest : public testing::TestWithParam<int> {
protected:
    // More connections than threads, so that every thread holds several.
    static constexpr int Connections = 8;

    void SetUp() override {
        // The server is created here rather than as a plain member because its settings come from
        // the test parameter.
        server = std::make_unique<BackendProcess>(Store::Json{{"socketThreads", GetParam()}});
        ASSERT_TRUE(server->Start());
    }

    std::unique_ptr<ProtocolClient> Connect() {
        auto client = std::make_unique<ProtocolClient>();
        EXPECT_TRUE(client->Open(server->WebSocketUrl()));
        return client;
    }

    // Ties a device document to its user: user "abc" gets the document "abc-phone". The tests also
    // put the user id into the data as playerId.
    static Store::Json DeviceKey(const std::string& userId) {
        return {{"collection", "devices"}, {"docId", userId + "-phone"}};
    }

    std::unique_ptr<BackendProcess> server;
};

// Replies wait for the commit, and errors wait too; a request that fails must not overtake
// the writes before it, on any connection.
TEST_P(SocketThreadsTest, RepliesKeepTheirRequestsOrderOnEveryConnection) {
    constexpr int Requests = 60;
    std::vector<std::unique_ptr<RawWebSocket>> sockets;
    std::vector<std::string> users;
    std::vector<Store::Json> messages;
    for (int c = 0; c < Connections; ++c) {
        sockets.push_back(std::make_unique<RawWebSocket>());
        ASSERT_TRUE(sockets.back()->Open(server->WebSocketUrl()));
        // The id -1 lies outside the 0 to 59 used below, so the sign-in reply cannot be mistaken
        // for one of the counted replies.
        sockets.back()->SendText({{"id", -1}, {"op", "signInAnonymously"}});
        users.push_back(sockets.back()->AwaitReply(messages)["result"]["userId"]);
    }
    // Request i goes out on all eight connections before request i + 1, and nothing is read until
    // all 480 are sent. Replies therefore overlap across connections, which is where an ordering
    // mistake would show.
    for (int i = 0; i < Requests; ++i) {
        for (int c = 0; c < Connections; ++c) {
            const auto key = DeviceKey(users[c]);
            // Requests cycle through a write, a read and an unknown operation. The last fails
            // without touching a document, so its error could easily be ready before the write
            // ahead of it has committed.
            switch (i % 3) {
                case 0:
                    sockets[c]->SendText({{"id", i},
                                          {"op", "set"},
                                          {"body",
                                           {{"collection", "devices"},
                                            {"docId", users[c] + "-phone"},
                                            {"data", {{"playerId", users[c]}, {"n", i}}}}}});
                    break;
                case 1:
                    sockets[c]->SendText({{"id", i}, {"op", "get"}, {"body", key}});
                    break;
                default:
                    sockets[c]->SendText({{"id", i}, {"op", "no-such-op"}});
            }
        }
    }
    for (int c = 0; c < Connections; ++c) {
        messages.clear();
        for (int i = 0; i < Requests; ++i) {
            const auto reply = sockets[c]->AwaitReply(messages);
            // A reply without an id compares as null and fails the assertion with the connection's
            // number.
            ASSERT_EQ(reply.value("id", Store::Json()), i) << "connection " << c;
            ASSERT_EQ(reply["ok"], i % 3 != 2) << reply.dump();
            if (i % 3 == 1) {
                // Each read directly follows a write on the same connection: request 4 must return
                // n = 3, which request 3 wrote.
                EXPECT_EQ(reply["result"]["data"]["n"], i - 1) << "reads its own last write";
            }
        }
    }
}

TEST_P(SocketThreadsTest, EveryListenerSeesEveryWriteInCommitOrder) {
    constexpr int Writes = 30;
    auto writer = Connect();
    const auto session = writer->SignIn();
    const auto key = DeviceKey(session["userId"]);
    // The document must exist with n = 0 before anyone listens, as the readers check for that
    // value in their first snapshot.
    writer->Request("set", {{"collection", "devices"},
                            {"docId", key["docId"]},
                            {"data", {{"playerId", session["userId"]}, {"n", 0}}}});
    std::vector<std::unique_ptr<ProtocolClient>> readers;
    for (int c = 0; c < Connections; ++c) {
        readers.push_back(Connect());
        // All readers join the writer's session through its refresh token, so they are the same
        // user as the owner of the device document.
        readers.back()->Request("signInWithRefreshToken",
                                {{"refreshToken", session["refreshToken"]}});
        ASSERT_EQ(readers.back()->Request("listen", key)["ok"], true);
        // Consuming the initial snapshot before any update is posted makes n = 1 the next push
        // each reader should see.
        ASSERT_EQ((*readers.back()->NextPush())["data"]["n"], 0);
    }
    std::vector<int> ids;
    for (int n = 1; n <= Writes; ++n) {
        auto body = key;
        body["updates"] = {{"n", n}};
        // Post does not wait for the reply, so up to 30 updates are under way together. Their ids
        // are kept and awaited afterwards.
        ids.push_back(writer->Post("update", body));
    }
    for (const int id : ids) {
        ASSERT_EQ(writer->AwaitReply(id)["ok"], true);
    }
    for (int c = 0; c < Connections; ++c) {
        for (int n = 1; n <= Writes; ++n) {
            const auto push = readers[c]->NextPush();
            ASSERT_TRUE(push.has_value()) << "reader " << c << " missed " << n;
            // Snapshots may not be merged or skipped: a reader that goes from n = 4 straight to n
            // = 6 fails here, even though it would end on the right value.
            ASSERT_EQ((*push)["data"]["n"], n) << "reader " << c;
        }
    }
}

// A client that drops its connection with requests and snapshots still on their way is let go
// of on its socket's thread; the others carry on, and the server stops cleanly.
TEST_P(SocketThreadsTest, ClientsThatVanishMidRequestLeaveTheOthersServed) {
    auto survivor = Connect();
    const auto session = survivor->SignIn();
    const auto key = DeviceKey(session["userId"]);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<ProtocolClient>> leaving;
        for (int c = 0; c < Connections; ++c) {
            leaving.push_back(Connect());
            leaving.back()->Request("signInWithRefreshToken",
                                    {{"refreshToken", session["refreshToken"]}});
            // Neither the listen nor the 20 pings are awaited, so replies are still due when the
            // connection is cut.
            leaving.back()->Post("listen", key);
            for (int i = 0; i < 20; ++i) {
                leaving.back()->Post("ping", Store::Json::object());
            }
        }
        auto body = key;
        body["data"] = {{"playerId", session["userId"]}, {"n", round}};
        // This write changes the document the leaving clients listen to, so snapshots can be on
        // their way to them as well.
        survivor->Post("set", body);
        for (auto& client : leaving) {
            // abort drops the socket at once, without a WebSocket close or a flush of pending
            // data.
            client->Socket().abort();
        }
        // The write was posted earlier on this same connection, so the read must already return
        // this round's number.
        ASSERT_EQ(survivor->Request("get", key)["result"]["data"]["n"], round);
    }
    EXPECT_EQ(server->Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Threads, SocketThreadsTest, testing::Values(0, 3),
                         [](const testing::TestParamInfo<int>& param) {
                             // gtest accepts only letters, digits and underscores in these names.
                             // The two values become "OnTheStoreThread" and "3Threads".
                             return param.param == 0 ? std::string("OnTheStoreThread")
                                                     : std::to_string(param.param) + "Threads";
                         });

TEST(SocketThreadsSettingTest, ACountOutOfRangeStopsTheStartWithItsReason) {
    // These are the nearest values outside the accepted range of -1 to 64, one on each side.
    for (const int count : {-2, 65}) {
        BackendProcess server(Store::Json{{"socketThreads", count}});
        // Capturing has to be set up before Start, since the message is printed during the failed
        // start.
        server.CaptureErrors();
        EXPECT_FALSE(server.Start()) << count;
        EXPECT_TRUE(server.ErrorOutput().contains("socketThreads must be -1 to 64")) << count;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
