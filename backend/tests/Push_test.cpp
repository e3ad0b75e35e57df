/*
 * Tests the way of a message from the admin command to the open connections of one player, and the
 * tokens that devices register for messaging. The tests share a server started once for the suite;
 * messages go in through SendMessage and come out through the clients' NextPush. To show that
 * something was not delivered, they wait for a later reply or message and then look at what came
 * before it.
 */
#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

class PushTest : public BackendTest {
protected:
    // Polls every 20 ms, far below the 10 seconds a client waits for a push, so messages from the
    // admin command arrive well in time.
    static void SetUpTestSuite() { StartServer({{"externalChangesPollMs", 20}}); }

    // A second connection of the player the first one signed in as.
    static std::unique_ptr<ProtocolClient> SamePlayer(const Store::Json& session) {
        // Connected without signing in, so that the refresh token alone decides which player this
        // connection belongs to.
        auto client = Connect(false);
        client->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
        return client;
    }

    // Returns what the command printed, trimmed. A nonzero exit code fails the test but does not
    // stop it.
    static std::string SendMessage(const std::string& playerId, const Store::Json& message) {
        QString output;
        EXPECT_EQ(
            server->RunAdmin({QStringLiteral("send-message"), QString::fromStdString(playerId),
                              QString::fromStdString(message.dump())},
                             &output),
            0);
        return output.trimmed().toStdString();
    }
};

TEST_F(PushTest, MessagingTokensAreIssuedToSignedInPlayersOnly) {
    auto signedOut = Connect(false);
    EXPECT_EQ(ErrorCode(signedOut->Request("getMessagingToken")), "unauthenticated");
    auto client = Connect();
    const auto first = client->Request("getMessagingToken");
    const auto second = client->Request("getMessagingToken");
    // Asserted before the token is read, because a failed reply has no result to take it from.
    ASSERT_EQ(ErrorCode(first), "ok") << first.dump();
    const std::string token = first["result"]["token"];
    EXPECT_GE(token.size(), 40u);
    // Asking twice on one connection gives two different tokens, so a token is not a fixed
    // property of the player.
    EXPECT_NE(token, second["result"]["token"].get<std::string>());
    // Only hashes are kept, where no client may read them.
    EXPECT_EQ(ErrorCode(client->Request("get", Key("messagingTokens", token))),
              "permission-denied");
}

TEST_F(PushTest, TheDeviceDocumentRegistersTheIssuedTokenForItsPlayerOnly) {
    auto client = Connect(false);
    const std::string playerId = client->SignIn()["userId"];
    const std::string token = client->Request("getMessagingToken")["result"]["token"];
    const auto key = Key("devices", "0123456789abcdef0123456789abcdef");
    const Store::Json device{{"id", "0123456789abcdef0123456789abcdef"},
                             {"platform", "android"},
                             {"playerId", playerId},
                             {"locale", "en"},
                             {"token", token},
                             {"createdAt", {{"$serverTimestamp", true}}},
                             {"updatedAt", {{"$serverTimestamp", true}}}};
    EXPECT_EQ(ErrorCode(client->Request("set", With(key, "data", device))), "ok");
    EXPECT_EQ(client->Request("get", key)["result"]["data"]["token"], token);
    auto stranger = Connect();
    EXPECT_EQ(ErrorCode(stranger->Request("get", key)), "permission-denied");
    // The stranger sends the owner's document unchanged, with the owner's playerId in it, so
    // neither knowing the id nor holding the token lets another player write it.
    EXPECT_EQ(ErrorCode(stranger->Request("set", With(key, "data", device))), "permission-denied");
}

TEST_F(PushTest, AMessageReachesEveryOpenConnectionOfItsPlayerAndNoOneElse) {
    auto phone = Connect(false);
    const auto session = phone->SignIn();
    auto tablet = SamePlayer(session);
    auto other = Connect();
    const Store::Json message{{"title", "Your turn"}, {"data", {{"matchId", "m1"}}}};
    // The command prints something on success; what it prints is not examined here.
    EXPECT_FALSE(SendMessage(session["userId"], message).empty());
    for (auto* client : {phone.get(), tablet.get()}) {
        const auto push = client->NextPush();
        ASSERT_TRUE(push.has_value());
        EXPECT_EQ((*push)["op"], "message");
        EXPECT_EQ((*push)["message"], message);
    }
    // Anything pushed to the other player would have come before this reply.
    EXPECT_EQ(ErrorCode(other->Request("ping")), "ok");
    // PushCount only looks at the queue and does not wait, so the ping has to come first: its wait
    // processes whatever arrived earlier.
    EXPECT_EQ(other->PushCount(), 0u);
}

TEST_F(PushTest, APlayerWithoutOpenConnectionsMissesTheMessageWithoutHarm) {
    auto client = Connect(false);
    const auto session = client->SignIn();
    client->Socket().close();
    // close() only begins the closing handshake; waiting here keeps the message from being sent
    // while the connection is still up.
    client->WaitClosed();
    auto witness = Connect(false);
    const std::string witnessId = witness->SignIn()["userId"];
    SendMessage(session["userId"], {{"title", "missed"}});
    // The outbox is worked off in order: once the witness has its message, "missed" is gone.
    SendMessage(witnessId, {{"title", "witness"}});
    ASSERT_TRUE(witness->NextPush().has_value());
    auto later = SamePlayer(session);
    SendMessage(session["userId"], {{"title", "seen"}});
    const auto push = later->NextPush();
    ASSERT_TRUE(push.has_value());
    // The first push on the new connection is "seen": had "missed" been kept for later delivery,
    // it would have come first.
    EXPECT_EQ((*push)["message"]["title"], "seen");
}

TEST_F(PushTest, TheAdminCommandRefusesAMessageThatIsNotAJsonObject) {
    // The exit code tells the two mistakes apart: 1 for a message of the wrong JSON type, 2 for a
    // message left out.
    EXPECT_EQ(server->RunAdmin(
                  {QStringLiteral("send-message"), QStringLiteral("p"), QStringLiteral("[1, 2]")}),
              1);
    EXPECT_EQ(server->RunAdmin({QStringLiteral("send-message"), QStringLiteral("p")}), 2);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
