#include "Server/BackendServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <limits>

#include "Access/PlatformRules.h"
#include "Common/JsonInput.h"
#include "Push/OutboxTrigger.h"
#include "Server/AcceptThrottle.h"
#include "Server/FrontTcpServer.h"
#include "Server/MaskCheckingSocket.h"

namespace Zelbar::Backend::Server {

namespace {
constexpr int ListenBacklog = 4096;
}  // namespace

BackendServer::BackendServer(Settings settings, StoreBackend backend)
    : _settings(std::move(settings)),
      _store(std::move(backend.store)),
      _leases(std::move(backend.leases)),
      _auth(*_store, Auth::AccessTokenSigner(backend.signingKey), _settings.accessTokenSeconds),
      _policy(Access::PlatformRules()),
      _jobs(*_leases),
      _services{*_store,          _feed,           _auth, _policy, _functions, _push,
                _settings.limits, _settings.quotas},
      _dispatcher(_services),
      _http(_settings.storageDirectory),
      _quota(_settings.limits.maxConnectionsPerAddress),
      _socketThreads(_settings.socketThreads < 0 ? SocketThreads::DefaultCount()
                                                 : _settings.socketThreads) {
    // Every instance tells its own listeners of every change; a trigger runs once, on the
    // instance holding the triggers.
    _store->SetChangeObserver([this](const Store::DocumentChange& change) {
        _feed.Deliver(change);
        RunTriggers(change);
    });
    // Takes the triggers over when their holder stops, even while no change arrives.
    _jobs.ScheduleOnEveryInstance("triggers", std::chrono::milliseconds(250), [this] {
        if (!_leases->Holds("triggers")) {
            _followingTriggers = false;
        } else if (!_followingTriggers) {
            TakeOverTriggers(std::numeric_limits<std::uint64_t>::max());
        }
    });
    connect(&_http, &HttpFrontServer::newWebSocketConnection, this, &BackendServer::Accept);
    Push::OutboxTrigger::RegisterInto(_triggers, _feed, *_store, _push);
    // The admin command writes to the store from its own process; this brings its changes to
    // the listeners and triggers.
    _jobs.ScheduleOnEveryInstance("external-changes", _settings.externalChangesPoll,
                                  [this] { _store->PollExternalChanges(); });
    for (const auto& provider : _settings.identityProviders) {
        _auth.AddProvider(Auth::IdTokenVerifier(provider, LoadKeys(provider)));
    }
    _game = std::make_unique<Game::GameModule>(*_store, _functions, _triggers, _jobs, _policy,
                                               _push, _feed, _settings.game);
}

void BackendServer::RunTriggers(const Store::DocumentChange& change) {
    if (!_leases->Holds("triggers")) {
        _followingTriggers = false;
        return;
    }
    if (!_followingTriggers) {
        TakeOverTriggers(change.sequence);
    }
    _triggers.OnChange(change);
    _leases->NoteProgress("triggers", change.sequence);
}

void BackendServer::TakeOverTriggers(std::uint64_t before) {
    _followingTriggers = true;
    const auto last = _leases->Progress("triggers");
    if (!last) {
        return;
    }
    // What the last holder had not done (or not noted) when it stopped; it may do a few again.
    for (const auto& missed : _store->ChangesSince(*last)) {
        if (missed.sequence >= before) {
            break;
        }
        _triggers.OnChange(missed);
        _leases->NoteProgress("triggers", missed.sequence);
    }
}

Auth::RsaKeySet BackendServer::LoadKeys(const Auth::IdentityProvider& provider) {
    QFile file(QString::fromStdString(provider.keysFile));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the keys of identity provider " + provider.id);
    }
    try {
        return Auth::RsaKeySet::FromJwks(Common::JsonInput::Parse(file.readAll().toStdString()));
    } catch (const Common::JsonInputError& error) {
        throw std::runtime_error("the keys file of identity provider " + provider.id +
                                 " is not JSON: " + error.what());
    }
}

BackendServer::~BackendServer() {
    _store->SetChangeObserver({});
    _jobs.StopAll();
    const auto connections = _connections;
    for (auto* connection : connections) {
        delete connection;
    }
    _socketThreads.Stop();
}

quint16 BackendServer::Listen() {
    auto* server = new FrontTcpServer(_settings.limits, _quota, &_http);
    // Qt's default queue of 50 overflows when thousands of clients reconnect at once (after a
    // restart, a balancer's failover): the kernel then drops their handshakes and they retry
    // only after seconds. The kernel caps this at net.core.somaxconn.
    server->setListenBacklogSize(ListenBacklog);
    if (!server->listen(_settings.listenAddress, _settings.listenPort)) {
        qCritical() << "listen failed:" << server->errorString();
        delete server;
        return 0;
    }
    _http.bind(server);           // takes the server as its child
    new AcceptThrottle(*server);  // owned by the server
    return server->serverPort();
}

void BackendServer::Accept() {
    const auto& limits = _settings.limits;
    const Protocol::SocketChannel::Bounds bounds{
        std::chrono::milliseconds(static_cast<qint64>(limits.idleTimeoutSeconds * 1000)),
        limits.MaxFrameBytes(), limits.maxInputBytes, limits.maxOutputBytes};
    while (_http.hasPendingWebSocketConnections()) {
        auto socket = _http.nextPendingWebSocketConnection();
        // The TCP socket under it must move along to the socket thread; if it cannot be found,
        // the connection stays on this thread.
        auto* tcp = _http.TakeSocketOf(*socket);
        const auto peer = ConnectionQuota::KeyOf(socket->peerAddress()).toStdString();
        if (tcp) {
            tcp->setParent(socket.get());
        }
        auto* channel = new Protocol::SocketChannel(std::move(socket), bounds);
        auto* connection = new Protocol::ClientConnection(channel, _services, _dispatcher);
        connection->SetPeerAddress(peer);
        if (auto* checking = qobject_cast<MaskCheckingSocket*>(tcp)) {
            channel->SetReadGate([checking](bool hold) { checking->HoldReading(hold); });
            // The replies to the frames before a faulty one go out before the refusal.
            checking->DeferRefusal();
            connect(checking, &MaskCheckingSocket::FaultyFrameSeen, connection,
                    [connection, checking] {
                        connection->WhenRepliesSent([checking] {
                            QMetaObject::invokeMethod(checking, &MaskCheckingSocket::SendRefusal);
                        });
                    });
        }
        if (tcp) {
            _socketThreads.Adopt(channel);
        } else {
            channel->StartOn(nullptr);
        }
        _connections.insert(connection);
        connect(connection, &Protocol::ClientConnection::Closed, this,
                [this](Protocol::ClientConnection* closed) {
                    _connections.erase(closed);
                    closed->deleteLater();
                    _memoryReturn.Note();
                });
    }
}

void BackendServer::Shutdown() {
    _jobs.StopAll();
    for (auto* server : _http.servers()) {
        qDeleteAll(server->findChildren<AcceptThrottle*>());  // they hold the socket open too
        server->close();
    }
    // In-flight writes are committed and acknowledged before the connections close. A closing
    // connection may leave the set at once, hence the copy.
    _store->Flush();
    const auto connections = _connections;
    for (auto* connection : connections) {
        connection->Shut("shutdown");
    }
}

}  // namespace Zelbar::Backend::Server
