/*
 * Checks what listeners on a single document deliver: the current state first, then each committed
 * change in order, until they are ended. Two connections signed in as one player share the work:
 * the writer changes the document and the reader listens to it. Snapshots arrive as pushes apart
 * from the replies and are taken one at a time, so a test has to consume the first one before it
 * looks for changes.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// A device document is readable by its owner, so two connections of one player can watch it.
class ListenersTest : public BackendTest {
protected:
    void SetUp() override {
        writer = Connect(false);
        const auto session = writer->SignIn();
        userId = session["userId"];
        reader = Connect(false);
        // Using the writer's refresh token makes this connection the same player, which is what
        // allows it to read the writer's device document.
        reader->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
        key = Key("devices", userId + "-phone");
    }

    // Returns the listener's id only; its first snapshot is left for the caller to take with
    // Snapshot.
    std::string Listen(ProtocolClient& client) {
        const auto reply = client.Request("listen", key);
        EXPECT_EQ(ErrorCode(reply), "ok") << reply.dump();
        return reply["result"]["listenerId"];
    }

    Store::Json Snapshot(ProtocolClient& client) {
        const auto push = client.NextPush();
        EXPECT_TRUE(push.has_value());
        // A missing push is recorded as a failure, and an empty object stands in for it so that
        // the optional is not dereferenced.
        return push ? *push : Store::Json::object();
    }

    Store::Json Device(int n) { return {{"playerId", userId}, {"n", n}}; }

    std::unique_ptr<ProtocolClient> writer;
    std::unique_ptr<ProtocolClient> reader;
    std::string userId;
    Store::Json key;
};

TEST_F(ListenersTest, DeliverTheCurrentStateThenEveryChangeInCommitOrder) {
    const auto listenerId = Listen(*reader);
    auto first = Snapshot(*reader);
    EXPECT_EQ(first["op"], "snapshot");
    EXPECT_EQ(first["listenerId"], listenerId);
    // Listening to a document that does not exist yet is allowed: the first snapshot reports it as
    // absent, with null data.
    EXPECT_EQ(first["exists"], false);
    EXPECT_TRUE(first["data"].is_null());

    writer->Request("set", With(key, "data", Device(1)));
    writer->Request("update", With(key, "updates", {{"n", 2}}));
    writer->Request("delete", key);
    writer->Request("set", With(key, "data", Device(3)));

    // Four writes must give four separate snapshots. Merging them into the latest state would lose
    // the values 1 and 2 and the deletion.
    EXPECT_EQ(Snapshot(*reader)["data"]["n"], 1);
    EXPECT_EQ(Snapshot(*reader)["data"]["n"], 2);
    const auto deleted = Snapshot(*reader);
    EXPECT_EQ(deleted["exists"], false);
    EXPECT_TRUE(deleted["data"].is_null());
    EXPECT_EQ(Snapshot(*reader)["data"]["n"], 3);
}

TEST_F(ListenersTest, SeeEveryAcknowledgedWriteEvenWhenWritesArePipelined) {
    writer->Request("set", With(key, "data", Device(0)));
    Listen(*reader);
    EXPECT_EQ(Snapshot(*reader)["data"]["n"], 0);
    std::vector<int> ids;
    for (int n = 1; n <= 50; ++n) {
        // The updates are posted without waiting, so many are under way together.
        ids.push_back(writer->Post("update", With(key, "updates", {{"n", n}})));
    }
    for (const int id : ids) {
        EXPECT_EQ(ErrorCode(writer->AwaitReply(id)), "ok");
    }
    for (int n = 1; n <= 50; ++n) {
        // ASSERT stops at the first wrong value, since one lost snapshot would shift all the later
        // ones.
        ASSERT_EQ(Snapshot(*reader)["data"]["n"], n);
    }
}

TEST_F(ListenersTest, ConcurrentPartialUpdatesOfOneDocumentAreAllKept) {
    writer->Request("set", With(key, "data", Device(0)));
    std::vector<int> writerIds;
    std::vector<int> readerIds;
    for (int i = 0; i < 40; ++i) {
        // Each dotted path sets one field, such as w.f0 or r.f0, in one of two nested objects. If
        // updates replaced whole documents read earlier, overlapping ones would erase each other
        // and fewer than 40 fields would remain under w or r.
        writerIds.push_back(
            writer->Post("update", With(key, "updates", {{"w.f" + std::to_string(i), i}})));
        readerIds.push_back(
            reader->Post("update", With(key, "updates", {{"r.f" + std::to_string(i), i}})));
    }
    for (const int id : writerIds) {
        EXPECT_EQ(ErrorCode(writer->AwaitReply(id)), "ok");
    }
    for (const int id : readerIds) {
        EXPECT_EQ(ErrorCode(reader->AwaitReply(id)), "ok");
    }
    const auto data = writer->Request("get", key)["result"]["data"];
    EXPECT_EQ(data["w"].size(), 40u);
    EXPECT_EQ(data["r"].size(), 40u);
}

TEST_F(ListenersTest, EndOnUnsubscribe) {
    const auto listenerId = Listen(*reader);
    // Takes the first snapshot off the queue so that it is not confused with a later one.
    Snapshot(*reader);
    EXPECT_EQ(ErrorCode(reader->Request("unlisten", {{"listenerId", listenerId}})), "ok");
    EXPECT_EQ(ErrorCode(reader->Request("unlisten", {{"listenerId", listenerId}})), "not-found");
    writer->Request("set", With(key, "data", Device(1)));
    // A second listener proves ordering: its first snapshot comes before anything the first
    // one could still (wrongly) deliver.
    Listen(*reader);
    const auto next = Snapshot(*reader);
    EXPECT_NE(next["listenerId"], listenerId);
    // The new listener starts from the state after the write that the ended one was not to see.
    EXPECT_EQ(next["data"]["n"], 1);
}

TEST_F(ListenersTest, EndWhenTheConnectionClosesWithoutDisturbingOthers) {
    Listen(*reader);
    Snapshot(*reader);
    reader->Socket().close();
    reader->WaitClosed();
    auto other = Connect();
    // The write touches the very document the closed connection was listening to, so the server
    // has to cope with the listener being gone.
    EXPECT_EQ(ErrorCode(writer->Request("set", With(key, "data", Device(1)))), "ok");
    EXPECT_EQ(ErrorCode(other->Request("ping")), "ok");
}

TEST_F(ListenersTest, AreRefusedOnDocumentsTheCallerMayNotRead) {
    auto stranger = Connect();
    // The document exists and names its owner before the stranger asks, so the refusal is not
    // about an absent document.
    writer->Request("set", With(key, "data", Device(1)));
    EXPECT_EQ(ErrorCode(stranger->Request("listen", key)), "permission-denied");
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
