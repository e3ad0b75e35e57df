/*
 * Sends the running server broken JSON, wrongly typed bodies, illegal paths and binary frames, and
 * expects a fixed error code for each. The tests share one pattern: provoke a refusal on a
 * signed-in connection, then show with a ping or a read that the connection still works or the
 * stored document is unchanged. The fixture supplies that connection and the user's own document
 * key.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

class MalformedInputTest : public BackendTest {
protected:
    // GoogleTest builds a new fixture for each test, so a connection upset by one test is not
    // carried into the next.
    void SetUp() override {
        client = Connect(false);
        userId = client->SignIn()["userId"];
    }

    std::unique_ptr<ProtocolClient> client;
    std::string userId;
};

TEST_F(MalformedInputTest, BrokenFramesGetAnErrorReply) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"{", "bad-json"},
        {"", "bad-json"},
        {"[1,2]", "bad-request"},
        {"42", "bad-request"},
        {R"({"op":"ping"})", "bad-request"},
        {R"({"id":{"x":1},"op":"ping"})", "bad-request"},
        {R"({"id":1})", "bad-request"},
        {R"({"id":1,"op":7})", "bad-request"},
        {R"({"id":1,"op":"ping","body":[]})", "bad-request"},
        {R"({"id":1,"op":"dropDatabase"})", "unknown-op"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "too-deep"},
    };
    // The last case only opens brackets and never closes them, yet must give too-deep and not
    // bad-json: the depth limit has to act before the end of the text is reached.
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorCode(client->SendRaw(QString::fromUtf8(c.text))), c.code) << c.text;
    }
    EXPECT_EQ(ErrorCode(client->Request("ping")), "ok");
}

TEST_F(MalformedInputTest, WrongTypesGetBadRequest) {
    const Store::Json cases[] = {
        {{"collection", 5}, {"docId", "x"}},
        {{"collection", "users"}, {"docId", true}},
        {{"collection", "users"}},
    };
    for (const auto& body : cases) {
        EXPECT_EQ(ErrorCode(client->Request("get", body)), "bad-request") << body.dump();
    }
    // The key is valid here, so a refusal can come only from the value beside it. An empty updates
    // object counts as malformed too.
    const auto key = Key("users", userId);
    EXPECT_EQ(ErrorCode(client->Request("set", With(key, "data", "text"))), "bad-request");
    EXPECT_EQ(ErrorCode(client->Request("set", With(key, "data", Store::Json::array()))),
              "bad-request");
    EXPECT_EQ(ErrorCode(client->Request("update", With(key, "updates", Store::Json::object()))),
              "bad-request");
    EXPECT_EQ(ErrorCode(client->Request("query", {{"collection", "devices"}, {"where", "x"}})),
              "bad-request");
    EXPECT_EQ(ErrorCode(client->Request("query", {{"collection", "devices"}, {"where", {1}}})),
              "bad-request");
    EXPECT_EQ(
        ErrorCode(client->Request("query", {{"collection", "devices"},
                                            {"orderBy", {{"field", "a"}, {"direction", "up"}}}})),
        "bad-request");
    EXPECT_EQ(ErrorCode(client->Request("getConfig", {{"keys", {1}}})), "bad-request");
}

TEST_F(MalformedInputTest, PathTricksAreRefused) {
    const struct {
        const char* collection;
        const char* id;
    } keys[] = {
        {"..", "x"},       {"users/..", "x"}, {"users", ".."},     {"users", "."},
        {"", "x"},         {"users", ""},     {"users//x/y", "z"}, {"/users", "x"},
        {"users//", "x"},  {"users/x", "y"},  {"users", "a/b"},    {"users", "a\nb"},
        {"users\\x", "y"}, {"/", "x"},
    };
    // Both halves of the key are checked: "users/x" with id "y" fails because a collection path
    // has an odd number of segments, "a/b" because an id is a single segment.
    for (const auto& k : keys) {
        EXPECT_EQ(ErrorCode(client->Request("get", Key(k.collection, k.id))), "invalid-path")
            << k.collection << " | " << k.id;
    }
    const auto key = Key("users", userId);
    client->Request("set", With(key, "data", {{"a", 1}}));
    for (const char* path : {"", ".", "a..b", ".a", "a.", "a.\tb"}) {
        EXPECT_EQ(ErrorCode(client->Request("update", With(key, "updates", {{path, 1}}))),
                  "invalid-path")
            << path;
    }
    // The exact dump shows that the first set worked and that none of the refused updates left a
    // field behind.
    EXPECT_EQ(client->Request("get", key)["result"]["data"].dump(), R"({"a":1})");
}

// A path built with a slash at its end ("users/") names the collection without it.
TEST_F(MalformedInputTest, ATrailingSlashNamesTheSameCollection) {
    client->Request("set", With(Key("users/", userId), "data", {{"b", 2}}));
    EXPECT_EQ(client->Request("get", Key("users", userId))["result"]["data"].dump(), R"({"b":2})");
    EXPECT_EQ(client->Request("get", Key("users/", userId))["result"]["data"].dump(), R"({"b":2})");
}

// The frame holds no JSON and so no request id, hence the nullptr given to the wait.
TEST_F(MalformedInputTest, BinaryFramesAreRefused) {
    client->Socket().sendBinaryMessage("\x01\x02");
    EXPECT_EQ(ErrorCode(client->AwaitReply(nullptr)), "bad-request");
    EXPECT_EQ(ErrorCode(client->Request("ping")), "ok");
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
