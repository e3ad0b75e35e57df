/*
 * Exercises the server's function calls, configuration, operator-set content and file downloads
 * from outside, through client requests, the admin command and plain HTTP. Several tests change
 * state with RunAdmin while the server runs, then check what a connected client gets back. The
 * file tests instead place their files straight into the server's data directory before the first
 * of them runs.
 */
#include "BackendTest.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

namespace Zelbar::Backend::Tests {
namespace {

using FunctionsTest = BackendTest;

TEST_F(FunctionsTest, AResultIsOneJsonTextAndKnowsItsCaller) {
    auto client = Connect(false);
    const std::string userId = client->SignIn()["userId"];
    const auto reply = client->Request("call", {{"name", "test_echo"}, {"params", {{"x", 1}}}});
    ASSERT_EQ(ErrorCode(reply), "ok");
    // The result is a string holding JSON text inside the JSON reply, so it needs a parse of its
    // own.
    const auto data = Store::Json::parse(reply["result"]["data"].get<std::string>());
    EXPECT_EQ(data["caller"], userId);
    EXPECT_EQ(data["params"]["x"], 1);
}

TEST_F(FunctionsTest, FailuresArriveAsFunctionErrors) {
    auto client = Connect();
    const auto failed = client->Request(
        "call",
        {{"name", "test_fail"}, {"params", {{"code", "already-exists"}, {"message", "m"}}}});
    // Errors have two levels: the protocol code says that the function failed, and functionCode
    // carries the code the function chose.
    EXPECT_EQ(ErrorCode(failed), "function-error");
    EXPECT_EQ(failed["error"]["functionCode"], "already-exists");
    EXPECT_EQ(failed["error"]["message"], "m");
    const auto thrown = client->Request("call", {{"name", "test_throw"}});
    EXPECT_EQ(thrown["error"]["functionCode"], "internal");
    const auto missing = client->Request("call", {{"name", "v9_nothing"}});
    EXPECT_EQ(missing["error"]["functionCode"], "not-found");
    // Params that are not an object fail the request itself, so the code is bad-request and not
    // function-error.
    EXPECT_EQ(ErrorCode(client->Request("call", {{"name", "test_echo"}, {"params", 3}})),
              "bad-request");
}

using ConfigTest = BackendTest;

// A server started by hand on a fresh folder, never seeded, serves a starting client at once;
// a restart keeps what the operator set.
TEST_F(ConfigTest, AFreshServerHasItsDefaultsAndARestartKeepsTheOperatorsValues) {
    auto client = Connect();
    auto values = client->Request("getConfig")["result"]["values"];
    ASSERT_TRUE(values.contains("maintenance") && values.contains("app_version"));
    // Each config value is a JSON text in its own right, so it is parsed before its members are
    // read.
    EXPECT_EQ(Store::Json::parse(values["maintenance"].get<std::string>())["IsUnderMaintenance"],
              false);
    EXPECT_EQ(values["identityProviders"], "{}") << "no provider is configured";
    const auto sponsors =
        client->Request("get", {{"collection", "sponsors"}, {"docId", "sponsors"}});
    ASSERT_EQ(ErrorCode(sponsors), "ok");
    // The document has to exist with an empty sponsor list, though no seed command has run.
    EXPECT_TRUE(sponsors["result"]["exists"]);
    EXPECT_TRUE(sponsors["result"]["data"]["goldSponsors"].empty());

    ASSERT_EQ(server->RunAdmin({"set-config", "app_version",
                                R"({"LatestVersion":"2.0.0","StoreUrl":"https://s/"})"}),
              0);
    server->Stop();
    ASSERT_TRUE(server->Start());
    // Stopping the server ends the first client's connection, so the value is read over a new one.
    auto again = Connect();
    values = again->Request("getConfig", {{"keys", {"app_version"}}})["result"]["values"];
    EXPECT_EQ(Store::Json::parse(values["app_version"].get<std::string>())["LatestVersion"],
              "2.0.0");
}

TEST_F(ConfigTest, ValuesSetByTheAdminCommandAreReadFresh) {
    auto client = Connect();
    ASSERT_EQ(server->RunAdmin({"seed"}), 0);
    auto values = client->Request("getConfig")["result"]["values"];
    EXPECT_EQ(Store::Json::parse(values["maintenance"].get<std::string>())["IsUnderMaintenance"],
              false);
    ASSERT_EQ(server->RunAdmin({"set-config", "maintenance",
                                R"({"IsUnderMaintenance":true,"Until":1700000000})"}),
              0);
    // The connection is the one opened before the change, so the new value must reach a client
    // without a reconnect or a server restart.
    values = client->Request("getConfig", {{"keys", {"maintenance"}}})["result"]["values"];
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(Store::Json::parse(values["maintenance"].get<std::string>())["Until"], 1700000000);
    ASSERT_EQ(server->RunAdmin({"seed"}), 0);
    QString shown;
    server->RunAdmin({"show-config"}, &shown);
    EXPECT_TRUE(shown.contains("1700000000")) << "seeding keeps values already set";
    EXPECT_NE(server->RunAdmin({"frobnicate"}), 0);
}

using ContentTest = BackendTest;

TEST_F(ContentTest, NewsAndSponsorsSetByTheAdminCommandAreReadable) {
    const QDir data(server->DataDirectory());
    QFile picture(data.filePath("picture.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("png bytes");
    // Closing flushes the bytes to disk before the admin command is given the path.
    picture.close();
    QString firstId;
    ASSERT_EQ(server->RunAdmin({"add-news", "updates", R"({"title":{"en":"First"}})",
                                data.filePath("picture.png")},
                               &firstId),
              0);
    ASSERT_EQ(server->RunAdmin({"add-news", "updates", R"({"title":{"en":"Second"}})"}), 0);
    EXPECT_NE(server->RunAdmin({"add-news", "gossip", "{}"}), 0);

    auto client = Connect();
    const auto reply =
        client->Request("query", {{"collection", "news/updates/items"},
                                  {"orderBy", {{"field", "updatedAt"}, {"direction", "desc"}}}});
    const auto& items = reply["result"]["documents"];
    ASSERT_EQ(items.size(), 2u) << reply.dump();
    // Second was added after First, so descending updatedAt puts it at index 0.
    EXPECT_EQ(items[0]["data"]["title"]["en"], "Second");
    EXPECT_EQ(items[1]["id"], firstId.trimmed().toStdString());
    const QString imagePath = QString::fromStdString(items[1]["data"]["imagePath"]);
    // imagePath is relative to the storage folder, and the stored copy must hold the same bytes as
    // the picture given.
    QFile stored(data.filePath("data/storage/" + imagePath));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << imagePath.toStdString();
    EXPECT_EQ(stored.readAll(), "png bytes");

    QFile sponsors(data.filePath("sponsors.json"));
    ASSERT_TRUE(sponsors.open(QIODevice::WriteOnly));
    sponsors.write(R"({"goldSponsors":{"p1":{"playerId":"p1","playerName":"Ann"}}})");
    sponsors.close();
    ASSERT_EQ(server->RunAdmin({"set-sponsors", data.filePath("sponsors.json")}), 0);
    const auto read = client->Request("get", Key("sponsors", "sponsors"));
    EXPECT_EQ(read["result"]["data"]["goldSponsors"]["p1"]["playerName"], "Ann");
    // The client that has just read the document may not replace it.
    EXPECT_EQ(ErrorCode(client->Request(
                  "set", With(Key("sponsors", "sponsors"), "data", Store::Json::object()))),
              "permission-denied");
}

class FilesTest : public BackendTest {
protected:
    // Lays out one file inside the storage folder, one outside it, and a link inside that points
    // to the outside one. The base set-up comes first because the paths are built from the
    // server's data directory.
    static void SetUpTestSuite() {
        BackendTest::SetUpTestSuite();
        const QDir data(server->DataDirectory());
        data.mkpath("data/storage/news");
        QFile file(data.filePath("data/storage/news/a.png"));
        file.open(QIODevice::WriteOnly);
        file.write("picture");
        QFile secret(data.filePath("secret.txt"));
        secret.open(QIODevice::WriteOnly);
        secret.write("secret");
        QFile::link(data.filePath("secret.txt"), data.filePath("data/storage/link.txt"));
    }

    // Status code and body of a GET of the raw path (sent as is, without URL normalisation).
    static std::pair<int, QByteArray> Fetch(const QString& rawPath) {
        QNetworkAccessManager network;
        QUrl url = server->FileUrl("");
        url.setPath(rawPath, QUrl::StrictMode);
        // Declared after the network manager, so it is destroyed before it; the manager is the
        // reply's parent and would otherwise delete it a first time.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Without an HTTP answer the attribute is an invalid variant and the status becomes 0, so
        // a failed connection cannot pass for a 404.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }
};

TEST_F(FilesTest, StoredFilesAreServedAndNothingOutsideTheFolder) {
    EXPECT_EQ(Fetch("/files/news/a.png"), std::make_pair(200, QByteArray("picture")));
    // A missing file, a path with plain or percent-encoded dots, a link, a directory and a path
    // outside /files must all get the same answer. The link's target does exist, so its 404 comes
    // from refusing the link and not from a missing file.
    for (const char* path :
         {"/files/news/missing.png", "/files/../secret.txt", "/files/news/%2e%2e/%2e%2e/secret.txt",
          "/files/link.txt", "/files/news", "/secret.txt", "/files/"}) {
        EXPECT_EQ(Fetch(path).first, 404) << path;
    }
}

// A client that asks for "Connection: close" gets its whole answer, then the server closes.
TEST_F(FilesTest, ConnectionCloseIsHonoured) {
    const struct {
        const char* request;
        const char* status;
        const char* body;
    } cases[] = {
        {"GET /files/news/a.png", "HTTP/1.1 200", "picture"},
        {"GET /files/news/missing.png", "HTTP/1.1 404", ""},
        {"POST /files/news/a.png", "HTTP/1.1 405", ""},
    };
    for (const auto& c : cases) {
        QTcpSocket socket;
        const auto url = server->FileUrl("");
        socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(QByteArray(c.request) +
                     " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
        QByteArray response;
        // Ends when the server closes or when 5 s pass without data; the state check below tells
        // the two apart.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000)) {
            response += socket.readAll();
        }
        response += socket.readAll();
        EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState) << c.request;
        EXPECT_TRUE(response.startsWith(c.status)) << c.request << ": " << response.toStdString();
        EXPECT_TRUE(response.toLower().contains("connection: close")) << c.request;
        // The body must directly follow the blank line and end the response, so an empty body in
        // the 404 and 405 cases means that nothing comes after the headers.
        EXPECT_TRUE(response.endsWith(QByteArray("\r\n\r\n") + c.body)) << c.request;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
