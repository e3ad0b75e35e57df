/*
 * Checks over real requests which collections a signed-in user may read and write. Each test gets
 * two fresh clients with separate sign-ins, one acting as owner and the other as stranger, and
 * compares the error code of each reply with "ok" or "permission-denied". Within a test the order
 * matters, since later requests act on documents that earlier ones created.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// Each platform rule with an allowed and a denied case.
class AccessRulesTest : public BackendTest {
protected:
    // Runs before each test, so the ids are known by the time a test builds its keys from them.
    void SetUp() override {
        me = Connect(false);
        myId = me->SignIn()["userId"];
        other = Connect(false);
        otherId = other->SignIn()["userId"];
    }

    std::unique_ptr<ProtocolClient> me;
    std::unique_ptr<ProtocolClient> other;
    std::string myId;
    std::string otherId;
};

TEST_F(AccessRulesTest, UsersReachOnlyTheirOwnUserDocument) {
    EXPECT_EQ(ErrorCode(me->Request("set", With(Key("users", myId), "data", {{"a", 1}}))), "ok");
    EXPECT_EQ(ErrorCode(other->Request("get", Key("users", myId))), "permission-denied");
    EXPECT_EQ(ErrorCode(other->Request("set", With(Key("users", myId), "data", {{"a", 2}}))),
              "permission-denied");
    EXPECT_EQ(ErrorCode(other->Request("update", With(Key("users", myId), "updates", {{"a", 2}}))),
              "permission-denied");
    EXPECT_EQ(ErrorCode(other->Request("delete", Key("users", myId))), "permission-denied");
    // Reading the first value back shows that the refused writes and the refused delete left the
    // document as it was.
    EXPECT_EQ(me->Request("get", Key("users", myId))["result"]["data"]["a"], 1);
}

TEST_F(AccessRulesTest, DevicesBelongToThePlayerTheyName) {
    const auto device = Key("devices", "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(ErrorCode(me->Request("set", With(device, "data", {{"playerId", otherId}}))),
              "permission-denied")
        << "a device cannot be registered for someone else";
    // The cases below need this document to exist with me as its owner.
    EXPECT_EQ(ErrorCode(me->Request("set", With(device, "data", {{"playerId", myId}}))), "ok");
    EXPECT_EQ(ErrorCode(other->Request("get", device)), "permission-denied");
    // The new data names the caller, so a check of the incoming playerId alone would let this
    // through; the stored owner has to count as well.
    EXPECT_EQ(ErrorCode(other->Request("set", With(device, "data", {{"playerId", otherId}}))),
              "permission-denied")
        << "nor taken over";
    // The reverse case: the caller owns the stored document, but the update would name another
    // player.
    EXPECT_EQ(ErrorCode(me->Request("update", With(device, "updates", {{"playerId", otherId}}))),
              "permission-denied")
        << "nor given away";
    EXPECT_EQ(ErrorCode(me->Request("query", {{"collection", "devices"}})), "permission-denied")
        << "a query must be restricted to the caller's devices";
}

TEST_F(AccessRulesTest, AnalyticsAndCrashReportsAreWriteOnly) {
    for (const char* collection : {"analyticsEvents", "crashReports"}) {
        const auto added =
            me->Request("add", {{"collection", collection}, {"data", {{"name", "x"}}}});
        // ASSERT rather than EXPECT, because the steps below need the docId of a successful add.
        ASSERT_EQ(ErrorCode(added), "ok");
        const std::string id = added["result"]["docId"];
        // Asked by the very client that added the document, so having written it gives no right to
        // read or delete it.
        EXPECT_EQ(ErrorCode(me->Request("get", Key(collection, id))), "permission-denied");
        EXPECT_EQ(ErrorCode(me->Request("delete", Key(collection, id))), "permission-denied");
        EXPECT_EQ(ErrorCode(me->Request("query", {{"collection", collection}})),
                  "permission-denied");
    }
}

TEST_F(AccessRulesTest, ConfigIsReadOnlyAndInternalCollectionsAreClosed) {
    EXPECT_EQ(ErrorCode(me->Request("get", Key("remoteConfig", "maintenance"))), "ok");
    EXPECT_EQ(ErrorCode(me->Request(
                  "set", With(Key("remoteConfig", "maintenance"), "data", {{"value", "{}"}}))),
              "permission-denied");
    // The last name shows that a collection is closed unless a rule opens it. The get uses the
    // caller's own id, so a matching document id does not help either.
    for (const char* collection : {"authUsers", "authRefreshTokens", "anythingElse"}) {
        EXPECT_EQ(ErrorCode(me->Request("get", Key(collection, myId))), "permission-denied");
        EXPECT_EQ(ErrorCode(me->Request("query", {{"collection", collection}})),
                  "permission-denied");
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
