#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>
#include <vector>

#include "BackendTest.h"

namespace Zelbar::Backend::Tests {
namespace {

std::vector<std::unique_ptr<QTcpSocket>> OpenRawConnections(const QUrl& url, int count) {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), static_cast<quint16>(url.port()));
        sockets.push_back(std::move(socket));
    }
    // Past the listen backlog, connection attempts wait unanswered: give them all one deadline.
    QElapsedTimer waited;
    waited.start();
    const auto allConnected = [&] {
        return std::all_of(sockets.begin(), sockets.end(), [](const auto& socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        });
    };
    while (!allConnected() && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return sockets;
}

// At the open-file limit the server must neither spin nor stop for good: held well past its
// descriptors by idle TCP connections, it keeps serving the connection it has, uses little
// CPU, says so once, and accepts again when the descriptors come back.
TEST(DescriptorLimitTest, TheServerBacksOffAtTheOpenFileLimitAndRecovers) {
    BackendProcess server;
    server.LimitOpenFiles(64);
    server.CaptureErrors();
    ASSERT_TRUE(server.Start());
    ProtocolClient steady;
    ASSERT_TRUE(steady.Open(server.WebSocketUrl()));

    auto flood = OpenRawConnections(server.WebSocketUrl(), 120);
    steady.Idle(500);  // lets the server run into the limit
    const double before = server.CpuSeconds();
    steady.Idle(2000);
    const double used = server.CpuSeconds() - before;
    EXPECT_LT(used, 0.5) << "CPU seconds over a 2 s window at the open-file limit";
    EXPECT_EQ(steady.Request("ping").value("ok", false), true);

    flood.clear();
    ProtocolClient late;
    EXPECT_TRUE(late.Open(server.WebSocketUrl()));
    EXPECT_EQ(late.Request("ping").value("ok", false), true);
    const auto log = server.ErrorOutput();
    EXPECT_EQ(log.count("cannot accept connections"), 1) << log.toStdString();
    EXPECT_GE(log.count("accepting connections again"), 1) << log.toStdString();
}

class ConnectionQuotaTest : public BackendTest {
protected:
    static void SetUpTestSuite() { StartServer({{"limits", {{"maxConnectionsPerAddress", 3}}}}); }
};

// Counted from a connection's first byte: a WebSocket and a plain HTTP connection alike are
// answered 503 at once past the bound, and a place freed is taken again.
TEST_F(ConnectionQuotaTest, ConnectionsOverTheBoundOfOneAddressAreTurnedAway) {
    std::vector<std::unique_ptr<ProtocolClient>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(Connect(false));
        ASSERT_EQ(ErrorCode(clients.back()->Request("ping")), "ok");
    }
    ProtocolClient extra;
    extra.Socket().open(server->WebSocketUrl());
    ASSERT_TRUE(extra.WaitClosed());
    EXPECT_TRUE(extra.Hello().is_null()) << "turned away before the upgrade";
    QTcpSocket plain;
    plain.connectToHost(server->WebSocketUrl().host(),
                        static_cast<quint16>(server->WebSocketUrl().port()));
    ASSERT_TRUE(plain.waitForConnected(5000));
    while (plain.waitForReadyRead(5000)) {
    }
    EXPECT_TRUE(plain.readAll().startsWith("HTTP/1.1 503")) << "a plain connection too";
    EXPECT_EQ(ErrorCode(clients.front()->Request("ping")), "ok");

    clients.pop_back();
    clients.front()->Idle(500);
    auto again = Connect(false);
    EXPECT_EQ(ErrorCode(again->Request("ping")), "ok");
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
