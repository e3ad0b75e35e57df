/*
 * Drives a server with deliberately small limits past each of them and checks which error comes
 * back and what still works afterwards. The limits are set once for the suite, while every test
 * signs in on a connection of its own, so request and listener counts do not carry over. Test
 * values are chosen to break one limit without reaching another first. The last test starts a
 * separate server and reads its log for misspelt settings.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

// A server with small bounds, so each can be reached cheaply.
class LimitsTest : public BackendTest {
protected:
    static void SetUpTestSuite() {
        StartServer({{"limits",
                      {{"maxMessageBytes", 4096},
                       {"maxDocumentBytes", 1024},
                       {"maxDepth", 5},
                       {"maxListenersPerConnection", 3},
                       {"requestsPerSecond", 1},
                       {"requestBurst", 30}}}});
    }

    void SetUp() override {
        client = Connect(false);
        userId = client->SignIn()["userId"];
    }

    Store::Json Own() { return Key("users", userId); }

    std::unique_ptr<ProtocolClient> client;
    std::string userId;
};

TEST_F(LimitsTest, OversizedMessagesGetAnErrorAndFarLargerOnesCloseTheConnection) {
    // The padding of 5000 characters alone passes the 4096 byte limit. This connection gets an
    // error and stays open, whereas the 100000 characters sent next make the server close it.
    const auto big = QString::fromStdString(
        Store::Json{{"id", 1}, {"op", "ping"}, {"pad", std::string(5000, 'x')}}.dump());
    EXPECT_EQ(ErrorCode(client->SendRaw(big)), "message-too-large");
    client->Socket().sendTextMessage(QString(100000, u'x'));
    EXPECT_TRUE(client->WaitClosed());
    EXPECT_EQ(client->Socket().closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
}

TEST_F(LimitsTest, DocumentsAreBoundedInSizeAndDepth) {
    // 1100 characters are too many for a document of 1024 bytes but fit in a message of 4096, so
    // the document limit is the one that answers.
    EXPECT_EQ(
        ErrorCode(client->Request("set", With(Own(), "data", {{"a", std::string(1100, 'x')}}))),
        "document-too-large");
    Store::Json deep = 1;
    // Six rounds wrap the number in six nested objects, one more than the allowed depth of 5.
    for (int i = 0; i < 6; ++i) {
        deep = Store::Json{{"d", deep}};
    }
    EXPECT_EQ(ErrorCode(client->Request("set", With(Own(), "data", deep))), "too-deep");
    // Each half of 600 characters is allowed alone; together they make at least 1200, over the
    // limit of 1024.
    client->Request("set", With(Own(), "data", {{"a", std::string(600, 'x')}}));
    EXPECT_EQ(ErrorCode(client->Request("update",
                                        With(Own(), "updates", {{"b", std::string(600, 'y')}}))),
              "document-too-large")
        << "an update may not grow a document past the bound";
    // A dotted path names nested members, so these six names would build a document six levels
    // deep from a flat request.
    EXPECT_EQ(ErrorCode(client->Request("update", With(Own(), "updates", {{"a.b.c.d.e.f", 1}}))),
              "too-deep");
    // The refused update must leave no trace in the stored document.
    EXPECT_FALSE(client->Request("get", Own())["result"]["data"].contains("b"));
}

TEST_F(LimitsTest, ListenersPerConnectionAreBounded) {
    // Listening to the same document three times uses up three places; repeats are not merged.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ErrorCode(client->Request("listen", Own())), "ok");
    }
    EXPECT_EQ(ErrorCode(client->Request("listen", Own())), "too-many-listeners");
}

TEST_F(LimitsTest, RequestRateIsBoundedPerConnection) {
    std::vector<int> ids;
    ids.reserve(40);
    for (int i = 0; i < 40; ++i) {
        ids.push_back(client->Post("ping", Store::Json::object()));
    }
    int limited = 0;
    for (const int id : ids) {
        limited += ErrorCode(client->AwaitReply(id)) == "rate-limited";
    }
    // Forty requests against a burst of 30 must see some refused and some served. The exact number
    // is left open, since the allowance refills by one each second while they run.
    EXPECT_GT(limited, 0);
    EXPECT_LT(limited, 40);
    EXPECT_EQ(ErrorCode(Connect()->Request("ping")), "ok") << "other connections are not affected";
}

// A misspelt setting keeps its default; the server names it at start so it gets noticed.
TEST(SettingsFileTest, UnknownMembersAreNamedAtStart) {
    // The misspelt names sit at the top level, one level down and two levels down. The correct
    // maxDepth stands beside its misspelling to show that known names are not reported.
    BackendProcess server(
        {{"limits", {{"maxDeph", 5}, {"maxDepth", 5}}},
         {"acessTokenSeconds", 1},
         {"quotas", {{"signUpsPerAdress", 5}, {"crashReports", {{"perAcount", 1}}}}}});
    // Capturing is switched on before the start, because the messages are written while the server
    // starts. The log is read after the server has stopped.
    server.CaptureErrors();
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(server.Stop(), 0);
    const auto log = server.ErrorOutput();
    EXPECT_TRUE(log.contains(R"(unknown setting "limits.maxDeph" ignored)")) << log.toStdString();
    EXPECT_TRUE(log.contains(R"(unknown setting "quotas.signUpsPerAdress" ignored)"))
        << log.toStdString();
    EXPECT_TRUE(log.contains(R"(unknown setting "quotas.crashReports.perAcount" ignored)"))
        << log.toStdString();
    EXPECT_TRUE(log.contains(R"(unknown setting "acessTokenSeconds" ignored)"))
        << log.toStdString();
    EXPECT_FALSE(log.contains(R"("limits.maxDepth")")) << log.toStdString();
    EXPECT_FALSE(log.contains(R"("testFunctions")")) << log.toStdString();
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
