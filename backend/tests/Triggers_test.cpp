/*
 * Watches the test trigger from outside, through a client's snapshots and replies. One test
 * follows a ping through to the pong it causes; the other deletes the document before the trigger
 * can answer.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// The test server's trigger on "users" answers a "ping" field with a "pong" write of its own.
class TriggersTest : public BackendTest {};

TEST_F(TriggersTest, AWriteFiresItsTriggerWhoseWriteIsAnOrdinaryLaterCommit) {
    auto client = Connect(false);
    const std::string userId = client->SignIn()["userId"];
    const auto key = Key("users", userId);
    // Without a ping the trigger stays quiet, so the listener starts from a document holding just
    // the name.
    client->Request("set", With(key, "data", {{"name", "a"}}));
    ASSERT_EQ(ErrorCode(client->Request("listen", key)), "ok");
    EXPECT_EQ(client->NextPush().value()["data"], Store::Json({{"name", "a"}}));

    EXPECT_EQ(ErrorCode(client->Request("update", With(key, "updates", {{"ping", 7}}))), "ok");
    const auto written = client->NextPush().value();
    // The snapshot has no pong yet, which shows that the client's write was committed separately,
    // before the trigger's.
    EXPECT_EQ(written["data"], Store::Json({{"name", "a"}, {"ping", 7}}));
    const auto triggered = client->NextPush().value();
    EXPECT_EQ(triggered["data"], Store::Json({{"name", "a"}, {"ping", 7}, {"pong", 7}}));
    EXPECT_EQ(client->Request("get", key)["result"]["data"]["pong"], 7);
}

TEST_F(TriggersTest, ATriggerThatFailsLeavesTheWriteAndTheServerAlone) {
    auto client = Connect(false);
    const std::string userId = client->SignIn()["userId"];
    const auto key = Key("users", userId);
    // The trigger's update finds the document gone and fails.
    const auto set = client->Post("set", With(key, "data", {{"ping", 1}}));
    // Sent without waiting for the set's reply, so that the delete can get in ahead of the
    // trigger's update.
    const auto removed = client->Post("delete", key);
    EXPECT_EQ(ErrorCode(client->AwaitReply(set)), "ok");
    EXPECT_EQ(ErrorCode(client->AwaitReply(removed)), "ok");
    // The failed update must not bring the document back, and the ping below shows the server is
    // still answering.
    EXPECT_EQ(client->Request("get", key)["result"]["exists"], false);
    EXPECT_EQ(ErrorCode(client->Request("ping")), "ok");
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
