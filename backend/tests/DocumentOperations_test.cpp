/*
 * Runs get, set, update, delete, add and query against a real server through one client connection
 * per test. SetUp signs in and keeps the user id, which then names the documents a test writes;
 * the expectations count on that id having no earlier data. Preparing writes often go unchecked,
 * since the read that follows shows their effect. QueryTest builds on the same fixture with
 * documents owned by that user.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// Documents under "users/<own id>/...": the platform rules let a user do everything there.
class DocumentOperationsTest : public BackendTest {
protected:
    void SetUp() override {
        // Connect would sign in but drop the reply, and the user id is needed from it, so signing
        // in is left to the next line.
        client = Connect(false);
        const auto signIn = client->SignIn();
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // empty user id.
        ASSERT_TRUE(signIn.contains("userId")) << signIn.dump();
        userId = signIn["userId"].get<std::string>();
    }

    Store::Json Own(const std::string& id) { return Key("users", id); }
    // Returns the "result" part alone, so callers look at "exists" and "data" without the reply's
    // code being checked.
    Store::Json Get(const std::string& id) { return client->Request("get", Own(id))["result"]; }

    std::unique_ptr<ProtocolClient> client;
    std::string userId;
};

// Signing in does not by itself create a document for the user under "users".
TEST_F(DocumentOperationsTest, MissingDocumentReadsAsNull) {
    const auto result = Get(userId);
    EXPECT_EQ(result["exists"], false);
    EXPECT_TRUE(result["data"].is_null());
}

TEST_F(DocumentOperationsTest, SetReplacesTheWholeDocumentAndKeepsMemberOrder) {
    // The second set leaves out "a", so a merge would show up as a leftover member. Comparing the
    // dumped text also checks that "z" stays before "c".
    client->Request("set", With(Own(userId), "data", {{"z", 1}, {"a", {{"y", 1}, {"b", 2}}}}));
    EXPECT_EQ(ErrorCode(client->Request("set", With(Own(userId), "data", {{"z", 2}, {"c", 3}}))),
              "ok");
    const auto data = Get(userId)["data"];
    EXPECT_EQ(data.dump(), R"({"z":2,"c":3})");
}

TEST_F(DocumentOperationsTest, UpdateReachesIntoNestedMapsAndCreatesMissingOnes) {
    client->Request("set", With(Own(userId), "data",
                                {{"players", {{"p1", {{"isJoined", false}, {"name", "A"}}}}},
                                 {"tokens", {{"t2", 1}, {"t1", 1}}},
                                 {"flat", 5}}));
    // Keys are paths with dots between the levels. "players.p1.isJoined" changes one leaf and
    // keeps "name" beside it, "players.p2.isJoined" creates the map p2 on the way, and
    // "flat.inner" replaces the number 5 with a map.
    const auto reply = client->Request("update", With(Own(userId), "updates",
                                                      {{"players.p1.isJoined", true},
                                                       {"players.p2.isJoined", true},
                                                       {"tokens.t2", 7},
                                                       {"flat.inner", 1},
                                                       {"spectators", {{"s", nullptr}}}}));
    ASSERT_EQ(ErrorCode(reply), "ok");
    const auto data = Get(userId)["data"];
    EXPECT_EQ(data["players"]["p1"].dump(), R"({"isJoined":true,"name":"A"})");
    EXPECT_EQ(data["players"]["p2"]["isJoined"], true);
    EXPECT_EQ(data["tokens"].dump(), R"({"t2":7,"t1":1})") << "a replaced key keeps its place";
    EXPECT_EQ(data["flat"].dump(), R"({"inner":1})");
    EXPECT_TRUE(data["spectators"]["s"].is_null());
}

TEST_F(DocumentOperationsTest, UpdateCanDeleteAField) {
    client->Request("set", With(Own(userId), "data", {{"a", 1}, {"b", 2}}));
    // The marker object removes the field. A plain null would be stored as a value, as
    // "spectators.s" is in the test above.
    client->Request("update", With(Own(userId), "updates", {{"a", {{"$delete", true}}}}));
    EXPECT_EQ(Get(userId)["data"].dump(), R"({"b":2})");
}

TEST_F(DocumentOperationsTest, UpdateOfAMissingDocumentIsNotFound) {
    // Unlike set, update does not create the document, and the read afterwards confirms that
    // nothing was left behind.
    EXPECT_EQ(ErrorCode(client->Request("update", With(Own(userId), "updates", {{"a", 1}}))),
              "not-found");
    EXPECT_EQ(Get(userId)["exists"], false);
}

TEST_F(DocumentOperationsTest, DeleteMakesTheDocumentReadAsNull) {
    client->Request("set", With(Own(userId), "data", {{"a", 1}}));
    EXPECT_EQ(ErrorCode(client->Request("delete", Own(userId))), "ok");
    EXPECT_EQ(Get(userId)["exists"], false);
    EXPECT_EQ(ErrorCode(client->Request("delete", Own(userId))), "ok") << "deleting twice is fine";
}

TEST_F(DocumentOperationsTest, AddPicksAnIdTheDocumentIsStoredUnder) {
    // The request names no docId; the server makes up one of 20 characters and returns it in the
    // result.
    const auto reply = client->Request(
        "add", {{"collection", "analyticsEvents"}, {"data", {{"name", "save_replay"}}}});
    ASSERT_EQ(ErrorCode(reply), "ok");
    EXPECT_EQ(reply["result"]["docId"].get<std::string>().size(), 20u);
}

TEST_F(DocumentOperationsTest, TimestampsAreStoredInOneSortableForm) {
    // 12:00 at offset +02:00 is stored as 10:00 in UTC, with milliseconds and a closing Z, so
    // comparing the texts orders them by time. The "$serverTimestamp" marker is stored as an
    // ordinary "$timestamp" value, and a text that is no time gets the whole set refused.
    client->Request("set", With(Own(userId), "data",
                                {{"at", {{"$timestamp", "2024-05-01T12:00:00+02:00"}}},
                                 {"now", {{"$serverTimestamp", true}}}}));
    const auto data = Get(userId)["data"];
    EXPECT_EQ(data["at"]["$timestamp"], "2024-05-01T10:00:00.000Z");
    EXPECT_TRUE(data["now"].contains("$timestamp"));
    EXPECT_EQ(ErrorCode(client->Request(
                  "set", With(Own(userId), "data", {{"at", {{"$timestamp", "yesterday"}}}}))),
              "bad-request");
}

TEST_F(DocumentOperationsTest, ARefusedWriteAmongPipelinedOnesUndoesOnlyItself) {
    client->Request("set", With(Own(userId), "data", {{"n", 0}}));
    // Post returns a request id without waiting for the reply, so all four updates are sent before
    // the first AwaitReply, and each reply is then matched by its id.
    const int first = client->Post("update", With(Own(userId), "updates", {{"a", 1}}));
    const int refused = client->Post("update", With(Own("someoneElse"), "updates", {{"x", 1}}));
    // This update passes the access rules and fails only because the document does not exist, so
    // the batch holds two different kinds of failure.
    const int missing = client->Post(
        "update", With(Key("devices", userId + "-none"), "updates", {{"playerId", userId}}));
    const int last = client->Post("update", With(Own(userId), "updates", {{"b", 2}}));
    EXPECT_EQ(ErrorCode(client->AwaitReply(first)), "ok");
    EXPECT_EQ(ErrorCode(client->AwaitReply(refused)), "permission-denied");
    EXPECT_EQ(ErrorCode(client->AwaitReply(missing)), "not-found");
    EXPECT_EQ(ErrorCode(client->AwaitReply(last)), "ok");
    // Both neighbours of the failed updates must have been kept: "a" from the first and "b" from
    // the last, added after "n" in the order sent.
    EXPECT_EQ(Get(userId)["data"].dump(), R"({"n":0,"a":1,"b":2})");
}

// Queries need a readable collection; "devices" is listable by owner with a playerId filter.
class QueryTest : public DocumentOperationsTest {
protected:
    void AddDevice(const std::string& id, Store::Json extra) {
        // The owner is stamped on each device because Ids filters by it.
        extra["playerId"] = userId;
        const auto reply = client->Request("set", With(Key("devices", id), "data", extra));
        ASSERT_EQ(ErrorCode(reply), "ok") << reply.dump();
    }

    std::vector<std::string> Ids(Store::Json body) {
        body["collection"] = "devices";
        if (!body.contains("where")) {
            body["where"] = Store::Json::array();
        }
        // The owner condition is added to every query, after any the test gave. It is what makes
        // "devices" listable and also keeps other users' devices out of the result.
        body["where"].push_back({{"field", "playerId"}, {"value", userId}});
        const auto reply = client->Request("query", body);
        EXPECT_EQ(ErrorCode(reply), "ok") << reply.dump();
        std::vector<std::string> ids;
        for (const auto& document : reply["result"]["documents"]) {
            ids.push_back(document["id"]);
        }
        return ids;
    }
};

TEST_F(QueryTest, FiltersByEqualityAndOrdersByOneField) {
    AddDevice(userId + "a",
              {{"locale", "en"}, {"updatedAt", {{"$timestamp", "2024-01-02T00:00:00Z"}}}});
    AddDevice(userId + "b",
              {{"locale", "ja"}, {"updatedAt", {{"$timestamp", "2024-01-03T00:00:00Z"}}}});
    AddDevice(userId + "c",
              {{"locale", "en"}, {"updatedAt", {{"$timestamp", "2024-01-01T00:00:00Z"}}}});
    // Device d has no "updatedAt": it is missing from both ordered results but still found by its
    // locale.
    AddDevice(userId + "d", {{"locale", "en"}});
    const Store::Json byDate{{"field", "updatedAt"}, {"direction", "desc"}};
    EXPECT_EQ(Ids(Store::Json{{"orderBy", byDate}}),
              (std::vector<std::string>{userId + "b", userId + "a", userId + "c"}));
    // Without a direction the order is ascending: c is from 1 January, a from the 2nd, b from the
    // 3rd.
    EXPECT_EQ(Ids(Store::Json{{"orderBy", {{"field", "updatedAt"}}}}),
              (std::vector<std::string>{userId + "c", userId + "a", userId + "b"}));
    // The extra pair of braces makes "where" a list holding one condition, to which Ids can append
    // its own.
    EXPECT_EQ(Ids(Store::Json{{"where", {{{"field", "locale"}, {"value", "en"}}}}}),
              (std::vector<std::string>{userId + "a", userId + "c", userId + "d"}));
    EXPECT_TRUE(Ids(Store::Json{{"where", {{{"field", "locale"}, {"value", "fr"}}}}}).empty());
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
