/*
 * Checks how a player's account is tied to an identity token and later signed in with it. One
 * server runs for the whole suite, and its settings name a key file written by the test's own
 * token issuer, so the tests can mint good tokens and spoil them one claim at a time. Tokens go in
 * through linkIdToken on a signed-in connection or signInWithIdToken on a new one. Links stay on
 * the shared server, so the tests use different subjects.
 */
#include <QDateTime>
#include <QTemporaryDir>

#include "BackendTest.h"
#include "TestIdentityProvider.h"

namespace Zelbar::Backend::Tests {
namespace {

class IdTokenLinkingTest : public BackendTest {
protected:
    static void SetUpTestSuite() {
        provider = std::make_unique<TestIdentityProvider>();
        keysDirectory = std::make_unique<QTemporaryDir>();
        const auto keysFile = keysDirectory->filePath("jwks.json");
        // The key set is written before the server starts, because the settings passed to it point
        // at this file.
        provider->WriteJwks(keysFile);
        Store::Json google{{"id", "google.com"},
                           {"issuer", TestIdentityProvider::Issuer},
                           {"audience", TestIdentityProvider::Audience},
                           {"keysFile", keysFile.toStdString()}};
        Store::Json settings = Store::Json::object();
        settings["identityProviders"] = Store::Json::array({google});
        StartServer(settings);
    }
    static void TearDownTestSuite() {
        // This static method hides the base class's one, so the base teardown has to be called by
        // name. It comes first, while the key file named in the server's settings still exists.
        BackendTest::TearDownTestSuite();
        provider.reset();
        keysDirectory.reset();
    }

    static Store::Json Link(ProtocolClient& client, const std::string& token) {
        return client.Request("linkIdToken", {{"provider", "google.com"}, {"idToken", token}});
    }

    static inline std::unique_ptr<TestIdentityProvider> provider;
    static inline std::unique_ptr<QTemporaryDir> keysDirectory;
};

TEST_F(IdTokenLinkingTest, AGoodTokenLinksAndThenSignsInAsTheSamePlayer) {
    auto client = Connect(false);
    const std::string userId = client->SignIn()["userId"];
    const auto linked = Link(*client, provider->IdToken("alice"));
    ASSERT_EQ(ErrorCode(linked), "ok") << linked.dump();
    EXPECT_EQ(linked["result"]["providers"], Store::Json::array({"google.com"}));
    // Repeating a link that this player already holds succeeds; only another player's claim on the
    // account is refused.
    EXPECT_EQ(ErrorCode(Link(*client, provider->IdToken("alice"))), "ok") << "linking again";

    auto elsewhere = Connect(false);
    const auto signedIn = elsewhere->Request(
        "signInWithIdToken", {{"provider", "google.com"}, {"idToken", provider->IdToken("alice")}});
    EXPECT_EQ(signedIn["result"]["userId"], userId);
    EXPECT_EQ(signedIn["result"]["providers"], Store::Json::array({"google.com"}));
}

// Before sign-in, so that a starting client knows whether and how it may offer the account.
TEST_F(IdTokenLinkingTest, TheProvidersArePublishedWithoutTheirKeys) {
    auto client = Connect(false);
    const auto values = client->Request("getConfig", {{"keys", {"identityProviders"}}});
    ASSERT_EQ(ErrorCode(values), "ok") << values.dump();
    // The config value arrives as a string holding JSON, so it is parsed again. Comparing the
    // whole object makes an extra member such as keysFile fail the test.
    const auto published =
        Store::Json::parse(values["result"]["values"]["identityProviders"].get<std::string>());
    const Store::Json expected{
        {"google.com",
         {{"issuer", TestIdentityProvider::Issuer}, {"clientId", TestIdentityProvider::Audience}}}};
    EXPECT_EQ(published, expected);
}

TEST_F(IdTokenLinkingTest, AnAccountOfAnotherPlayerIsReportedAsAlreadyLinked) {
    auto first = Connect();
    ASSERT_EQ(ErrorCode(Link(*first, provider->IdToken("bob"))), "ok");
    auto second = Connect(false);
    const std::string secondId = second->SignIn()["userId"];
    EXPECT_EQ(ErrorCode(Link(*second, provider->IdToken("bob"))), "already-linked");
    // The refused link must leave the second player's session alone: another sign-in is answered
    // with already-signed-in, and the player's own document can still be read.
    EXPECT_EQ(second->SignIn()["error"]["code"], "already-signed-in");
    const auto user = second->Request("get", Key("users", secondId));
    EXPECT_EQ(ErrorCode(user), "ok");
}

TEST_F(IdTokenLinkingTest, BadTokensAreRefused) {
    const auto now = QDateTime::currentSecsSinceEpoch();
    // Each entry departs from a good token in one respect. The expired one was issued two hours
    // ago and ended one hour ago, so its times are in order. The unsigned one is cut just after
    // its last dot, leaving an empty signature.
    const struct {
        const char* name;
        std::string token;
    } cases[] = {
        {"expired", provider->IdToken("carol", {{"exp", now - 3600}, {"iat", now - 7200}})},
        {"wrong audience", provider->IdToken("carol", {{"aud", "someone-else"}})},
        {"wrong issuer", provider->IdToken("carol", {{"iss", "https://evil.example"}})},
        {"a number for the issuer", provider->IdToken("carol", {{"iss", 12}})},
        {"a list for the issuer", provider->IdToken("carol", {{"iss", {"https://evil.example"}}})},
        {"bad signature", provider->IdToken("carol", {}, true)},
        {"no subject", provider->IdToken("", {})},
        {"not a token", "abc.def"},
        {"unsigned",
         provider->IdToken("carol").substr(0, provider->IdToken("carol").rfind('.') + 1)},
    };
    auto client = Connect();
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorCode(Link(*client, c.token)), "invalid-token") << c.name;
        // Signing in is tried on a new connection for each case, since the one used for linking
        // already has a player.
        auto fresh = Connect(false);
        EXPECT_EQ(ErrorCode(fresh->Request("signInWithIdToken",
                                           {{"provider", "google.com"}, {"idToken", c.token}})),
                  "invalid-token")
            << c.name;
    }
    // An unknown provider is an error in the request, so its code differs from that of a bad
    // token.
    EXPECT_EQ(ErrorCode(client->Request(
                  "linkIdToken", {{"provider", "nowhere"}, {"idToken", provider->IdToken("d")}})),
              "bad-request");
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
