/*
 * Runs a server whose idle limit is a fraction of a second and checks which connections it closes.
 * One test falls silent on a raw socket and expects its listener to be ended before the close. The
 * other two show that answered pings, or steady requests, keep a connection open past several idle
 * periods.
 */
#include "BackendTest.h"
#include "RawWebSocket.h"

#include <QThread>

namespace Zelbar::Backend::Tests {
namespace {

class IdleTimeoutTest : public BackendTest {
protected:
    static constexpr double IdleSeconds = 0.4;
    static void SetUpTestSuite() {
        StartServer({{"limits", {{"idleTimeoutSeconds", IdleSeconds}}}});
    }
};

TEST_F(IdleTimeoutTest, ASilentConnectionIsClosedAndItsListenersAreTold) {
    RawWebSocket raw;
    ASSERT_TRUE(raw.Open(server->WebSocketUrl()));
    std::vector<Store::Json> messages;
    raw.SendText({{"id", 1}, {"op", "signInAnonymously"}});
    const std::string userId = raw.AwaitReply(messages)["result"]["userId"];
    raw.SendText({{"id", 2}, {"op", "listen"}, {"body", Key("users", userId)}});
    const auto listening = raw.AwaitReply(messages);
    ASSERT_EQ(ErrorCode(listening), "ok");
    // From here on the client neither sends nor answers pings.
    ASSERT_TRUE(raw.ReadUntilClosed(messages));
    ASSERT_FALSE(messages.empty());
    // The notice has to be the last message before the close, so only the final element is
    // checked.
    const auto& ended = messages.back();
    EXPECT_EQ(ended["op"], "listenerEnded");
    EXPECT_EQ(ended["listenerId"], listening["result"]["listenerId"]);
    EXPECT_EQ(ended["reason"], "idle");
}

TEST_F(IdleTimeoutTest, AConnectionThatAnswersPingsStaysOpenWhileQuiet) {
    auto client = Connect();
    // This comes to 0.4 * 1000 * 4 = 1600 ms, four idle periods without a request.
    client->Idle(static_cast<int>(IdleSeconds * 1000 * 4));
    EXPECT_EQ(ErrorCode(client->Request("ping")), "ok");
}

TEST_F(IdleTimeoutTest, RequestsKeepAConnectionOpen) {
    RawWebSocket raw;
    ASSERT_TRUE(raw.Open(server->WebSocketUrl()));
    std::vector<Store::Json> messages;
    // Several idle periods' worth of requests, each well inside one period.
    for (int i = 0; i < 8; ++i) {
        raw.SendText({{"id", i}, {"op", "ping"}});
        ASSERT_EQ(ErrorCode(raw.AwaitReply(messages)), "ok") << i;
        // The pause is 100 ms, so eight rounds span at least 800 ms, two idle periods.
        QThread::msleep(static_cast<unsigned long>(IdleSeconds * 1000 / 4));
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
