#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// The admin command writes the store file from its own process; the running server picks
// those writes up with a periodic job and hands them to its listeners.
class ExternalWritesTest : public BackendTest {
protected:
    static void SetUpTestSuite() { StartServer({{"externalChangesPollMs", 20}}); }

    static void SetConfig(const char* key, const char* value) {
        ASSERT_EQ(server->RunAdmin({QStringLiteral("set-config"), QString::fromLatin1(key),
                                    QString::fromLatin1(value)}),
                  0);
    }
};

TEST_F(ExternalWritesTest, ListenersSeeEachAdminWriteAfterTheirOwnState) {
    auto client = Connect();
    const auto key = Key("remoteConfig", "maintenance");
    SetConfig("maintenance", R"({"on": false})");
    ASSERT_EQ(ErrorCode(client->Request("listen", key)), "ok");
    const auto first = client->NextPush();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)["data"]["value"], R"({"on": false})");
    // Two writes far enough apart to be found by different runs of the job.
    SetConfig("maintenance", R"({"on": true})");
    const auto second = client->NextPush();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ((*second)["data"]["value"], R"({"on": true})");
    SetConfig("maintenance", R"({"on": false, "until": 1})");
    const auto third = client->NextPush();
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ((*third)["data"]["value"], R"({"on": false, "until": 1})");
}

TEST_F(ExternalWritesTest, ServerWritesInBetweenAreNotUndone) {
    auto client = Connect(false);
    const std::string userId = client->SignIn()["userId"];
    auto listener = Connect(false);
    const auto key = Key("users", userId);
    client->Request("set", With(key, "data", {{"n", 1}}));
    // Reading config through the server while the admin writes it keeps both working.
    SetConfig("app_version", R"({"min": "1.0.0"})");
    EXPECT_EQ(client->Request("getConfig",
                              {{"keys", {"app_version"}}})["result"]["values"]["app_version"],
              R"({"min": "1.0.0"})");
    EXPECT_EQ(client->Request("get", key)["result"]["data"]["n"], 1);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
