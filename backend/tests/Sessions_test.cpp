/*
 * Checks the backend's sign-in rules from the client's side: what a connection may do while signed
 * out, how an account comes back on a new connection, and which tokens are refused. Most tests
 * start from Connect(false), which leaves the connection signed out, and compare the error codes
 * of the replies. Tokens issued on one connection are presented on another, so the server has to
 * know the player by the token alone. The last test reads what the server stored, in PostgreSQL or
 * SQLite, and searches it for the refresh token.
 */
#include "BackendTest.h"
#include "Store/PgConnection.h"

#include <QFile>

namespace Zelbar::Backend::Tests {
namespace {

using SessionsTest = BackendTest;

TEST_F(SessionsTest, EveryOperationButSignInNeedsASignedInConnection) {
    auto client = Connect(false);
    EXPECT_EQ(client->Hello()["protocol"], 1);
    for (const char* op :
         {"get", "query", "set", "add", "update", "delete", "listen", "unlisten", "call"}) {
        // The same document key goes with each operation, whatever arguments it takes, so the
        // missing sign-in has to be reported ahead of any complaint about them.
        EXPECT_EQ(ErrorCode(client->Request(op, Key("users", "x"))), "unauthenticated") << op;
    }
    EXPECT_EQ(ErrorCode(client->Request("ping")), "ok");
    // The remote configuration is public, so a client learns of maintenance before it signs in.
    const auto config = client->Request("getConfig", {{"keys", {"maintenance"}}});
    ASSERT_EQ(ErrorCode(config), "ok");
    EXPECT_TRUE(config["result"]["values"].contains("maintenance"));
}

TEST_F(SessionsTest, AnonymousSignInCreatesADistinctUserWithTokens) {
    // The client is a temporary that is gone at the end of the statement; only the sign-in result
    // outlives it.
    const auto first = Connect(false)->SignIn();
    const auto second = Connect(false)->SignIn();
    EXPECT_EQ(first["userId"].get<std::string>().size(), 28u);
    EXPECT_NE(first["userId"], second["userId"]);
    EXPECT_FALSE(first["accessToken"].get<std::string>().empty());
    EXPECT_FALSE(first["refreshToken"].get<std::string>().empty());
    EXPECT_GT(first["expiresIn"].get<int>(), 0);
}

TEST_F(SessionsTest, RefreshOnANewConnectionIsTheSamePlayer) {
    const auto session = Connect(false)->SignIn();
    auto later = Connect(false);
    const auto reply =
        later->Request("signInWithRefreshToken", {{"refreshToken", session["refreshToken"]}});
    ASSERT_EQ(ErrorCode(reply), "ok");
    EXPECT_EQ(reply["result"]["userId"], session["userId"]);
    const std::string userId = session["userId"];
    // Writing the player's own document shows that the connection now acts as that user, beyond
    // merely reporting the id.
    EXPECT_EQ(ErrorCode(later->Request("set", With(Key("users", userId), "data", {{"a", 1}}))),
              "ok");
}

TEST_F(SessionsTest, AStillValidAccessTokenResumesTheSession) {
    const auto session = Connect(false)->SignIn();
    auto later = Connect(false);
    const auto reply =
        later->Request("signInWithAccessToken", {{"accessToken", session["accessToken"]}});
    EXPECT_EQ(reply["result"]["userId"], session["userId"]);
}

TEST_F(SessionsTest, ForgedOrUnknownTokensAreRefused) {
    const auto session = Connect(false)->SignIn();
    std::string forged = session["accessToken"];
    // Swaps one character a third of the way in and keeps the length: 'A' becomes 'B' and anything
    // else becomes 'A', so the result always differs from the issued token.
    forged[forged.size() / 3] = forged[forged.size() / 3] == 'A' ? 'B' : 'A';
    const struct {
        const char* op;
        const char* member;
        std::string token;
    } cases[] = {
        {"signInWithAccessToken", "accessToken", forged},
        {"signInWithAccessToken", "accessToken", "no-dot-at-all"},
        {"signInWithAccessToken", "accessToken", ""},
        {"signInWithRefreshToken", "refreshToken", "made-up"},
        {"signInWithRefreshToken", "refreshToken", ""},
    };
    for (const auto& c : cases) {
        // A new connection for each case keeps one refusal from influencing the next.
        auto client = Connect(false);
        EXPECT_EQ(ErrorCode(client->Request(c.op, {{c.member, c.token}})), "invalid-token")
            << c.op << " " << c.token;
        // A refused token must leave the connection signed out.
        EXPECT_EQ(ErrorCode(client->Request("get", Key("users", "x"))), "unauthenticated");
    }
}

TEST_F(SessionsTest, AConnectionSignsInOnce) {
    auto client = Connect();
    EXPECT_EQ(ErrorCode(client->Request("signInAnonymously")), "already-signed-in");
}

// With PostgreSQL: everything the service wrote to its documents and change log.
QByteArray StoredInPostgres(const std::string& url) {
    Store::PgConnection connection(url);
    QByteArray stored;
    for (const char* table : {"documents", "changes"}) {
        // string_agg over an empty table gives NULL, which COALESCE turns into empty text; without
        // GROUP BY there is always exactly one row, so Text(0, 0) has a row to read.
        const auto rows = connection.Exec(std::string("SELECT COALESCE(string_agg(body, ''), '') "
                                                      "FROM ") +
                                          table);
        stored += QByteArray::fromStdString(rows.Text(0, 0));
    }
    return stored;
}

TEST_F(SessionsTest, SecretsStayOutOfTheStoreAndTheKeyFileIsOwnerOnly) {
    const auto session = Connect(false)->SignIn();
    if (!server->StoreUrl().empty()) {
        // The signing key is kept apart from the documents, in a table no request reaches.
        EXPECT_FALSE(StoredInPostgres(server->StoreUrl())
                         .contains(QByteArray::fromStdString(session["refreshToken"])));
        return;
    }
    QFile database(server->DataDirectory() + "/data/zelbar.sqlite");
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    // SQLite in WAL mode keeps recent commits in this side file until a checkpoint, so the main
    // file alone could miss the session's writes.
    QFile wal(server->DataDirectory() + "/data/zelbar.sqlite-wal");
    wal.open(QIODevice::ReadOnly);
    const auto stored = database.readAll() + wal.readAll();
    EXPECT_FALSE(stored.contains(QByteArray::fromStdString(session["refreshToken"])));
    const auto permissions = QFile(server->DataDirectory() + "/data/signing.key").permissions();
    // Mode 0600 leaves 0 after the mask, while 0640 leaves the group bit and fails.
    EXPECT_EQ(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
