#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <algorithm>

#include "BackendTest.h"
#include "PostgresTest.h"
#include "Store/PgConnection.h"

namespace Zelbar::Backend::Tests {
namespace {

// A listener starting on an instance whose change reader is held at a gap (a change number
// drawn by a transaction that has not ended), while another instance goes on committing.
class ListenerStartTest : public PostgresDatabaseTest {
protected:
    void SetUp() override {
        PostgresDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        instance = std::make_unique<BackendProcess>(Store::Json{{"store", database}});
        ASSERT_TRUE(instance->Start());
        otherInstance = std::make_unique<Store::PgConnection>(database);
        gapHolder = std::make_unique<Store::PgConnection>(database);
        writer = Connect();
        const auto session = writer->SignIn();
        userId = session["userId"];
        listener = Connect();
        listener->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
        key = {{"collection", "devices"}, {"docId", userId + "-phone"}};
    }

    void TearDown() override {
        listener.reset();
        writer.reset();
        gapHolder.reset();
        otherInstance.reset();
        instance.reset();
        PostgresDatabaseTest::TearDown();
    }

    std::unique_ptr<ProtocolClient> Connect() {
        auto client = std::make_unique<ProtocolClient>();
        EXPECT_TRUE(client->Open(instance->WebSocketUrl()));
        return client;
    }

    void HoldAGap() {
        gapHolder->Exec("BEGIN");
        gapHolder->Exec("INSERT INTO changes (collection, id, body) VALUES ('x', 'x', NULL)");
    }

    void EndTheGap() { gapHolder->Exec("ROLLBACK"); }

    bool AwaitCommitted(const std::string& id) {
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (otherInstance->Exec("SELECT FROM documents WHERE id = $1", {id}).Rows() > 0) {
                return true;
            }
            writer->Idle(5);  // sends the request
        }
        return false;
    }

    // The listened document written and committed as another instance would.
    void WriteElsewhere(int n) {
        const auto body = Store::Json{{"playerId", userId}, {"n", n}}.dump();
        const Store::PgConnection::Parameters parameters = {"devices", userId + "-phone", body};
        otherInstance->Exec("BEGIN");
        otherInstance->Exec(
            "INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3) "
            "ON CONFLICT (collection, id) DO UPDATE SET body = EXCLUDED.body",
            parameters);
        otherInstance->Exec("INSERT INTO changes (collection, id, body) VALUES ($1, $2, $3)",
                            parameters);
        otherInstance->Exec("COMMIT");
        otherInstance->Exec("NOTIFY zelbar_changes");
    }

    std::unique_ptr<BackendProcess> instance;
    std::unique_ptr<Store::PgConnection> otherInstance;
    std::unique_ptr<Store::PgConnection> gapHolder;
    std::unique_ptr<ProtocolClient> writer;
    std::unique_ptr<ProtocolClient> listener;
    std::string userId;
    Store::Json key;
};

TEST_F(ListenerStartTest, CommitsTheFirstStateShowsDoNotComeAgainWhenTheReaderCatchesUp) {
    HoldAGap();
    WriteElsewhere(1);
    WriteElsewhere(2);
    ASSERT_EQ(listener->Request("listen", key).value("ok", false), true);
    EndTheGap();
    WriteElsewhere(3);
    // Not 2, 1, 2, 3: the held-back commits are already in the first state.
    EXPECT_EQ(listener->SnapshotsUpTo(3), (std::vector<int>{2, 3}));
}

TEST_F(ListenerStartTest, TheFirstStateComesBeforeTheChangesAfterItWhileItsReplyWaits) {
    WriteElsewhere(0);
    HoldAGap();
    // This commit's reply, and every reply after it, waits for the gap to close.
    auto other = key;
    other["docId"] = userId + "-tablet";
    other["data"] = {{"playerId", userId}};
    const int write = writer->Post("set", other);
    ASSERT_TRUE(AwaitCommitted(userId + "-tablet"));
    const int listen = listener->Post("listen", key);
    listener->Idle(300);  // for the instance to read the first state
    WriteElsewhere(1);
    EndTheGap();
    EXPECT_EQ(writer->AwaitReply(write).value("ok", false), true);
    EXPECT_EQ(listener->AwaitReply(listen).value("ok", false), true);
    WriteElsewhere(2);
    // Never back from 1 to the older first state. Should the state be read after the commit
    // elsewhere, it shows 1 and the change is not sent again.
    const auto seen = listener->SnapshotsUpTo(2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 2);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()) &&
                std::adjacent_find(seen.begin(), seen.end()) == seen.end())
        << testing::PrintToString(seen);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
