/*
 * Stops a real server in the middle of use and checks what clients see and what is still there
 * afterwards. One test holds a listener open across the stop and expects a farewell push, a closed
 * socket and exit code 0. The other starts the same BackendProcess again and expects the earlier
 * write and the earlier refresh token to work.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// Each test owns its server, as it stops it.
class ShutdownTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    std::unique_ptr<ProtocolClient> Connect() {
        auto client = std::make_unique<ProtocolClient>();
        // EXPECT is used because gtest's ASSERT macros can only return from void functions.
        EXPECT_TRUE(client->Open(server.WebSocketUrl()));
        return client;
    }

    BackendProcess server;
};

TEST_F(ShutdownTest, ListenersAreToldAndTheProcessExitsCleanly) {
    auto client = Connect();
    const std::string userId = client->SignIn()["userId"];
    const auto listenerId = client->Request(
        "listen", {{"collection", "users"}, {"docId", userId}})["result"]["listenerId"];
    // Takes the listener's initial snapshot off the queue, so that the next push can only be the
    // one caused by the stop.
    client->NextPush();
    EXPECT_EQ(server.Stop(), 0);
    const auto ended = client->NextPush();
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ((*ended)["op"], "listenerEnded");
    EXPECT_EQ((*ended)["listenerId"], listenerId);
    EXPECT_EQ((*ended)["reason"], "shutdown");
    EXPECT_TRUE(client->WaitClosed());
}

TEST_F(ShutdownTest, AcknowledgedWritesAndSessionsSurviveARestart) {
    auto client = Connect();
    const auto session = client->SignIn();
    const std::string userId = session["userId"];
    const Store::Json key{{"collection", "users"}, {"docId", userId}};
    Store::Json body = key;
    body["data"] = {{"kept", true}};
    // The reply is awaited before the stop: the promise under test covers acknowledged writes, not
    // ones still in flight.
    ASSERT_EQ(client->Request("set", body)["ok"], true);
    ASSERT_EQ(server.Stop(), 0);
    ASSERT_TRUE(server.Start());
    auto again = Connect();
    const auto reply =
        again->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    EXPECT_EQ(reply["result"]["userId"], userId);
    // The refresh token has just signed this connection in, so even a token of the same session is
    // refused here.
    EXPECT_EQ(again->Request("signInWithAccessToken",
                             {{"accessToken", session["accessToken"]}})["error"]["code"],
              "already-signed-in");
    EXPECT_EQ(again->Request("get", key)["result"]["data"]["kept"], true);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
