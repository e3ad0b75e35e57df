#pragma once

#include <QObject>
#include <memory>
#include <set>

#include "Access/AccessPolicy.h"
#include "Auth/AuthManager.h"
#include "Functions/FunctionRegistry.h"
#include "Functions/JobScheduler.h"
#include "Functions/TriggerRegistry.h"
#include "Game/GameModule.h"
#include "Protocol/BackendServices.h"
#include "Protocol/ClientConnection.h"
#include "Protocol/RequestDispatcher.h"
#include "Push/PushService.h"
#include "Server/ConnectionQuota.h"
#include "Server/HttpFrontServer.h"
#include "Server/MemoryReturn.h"
#include "Server/Settings.h"
#include "Server/SocketThreads.h"
#include "Server/StoreBackend.h"
#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Server {

// Owns the store, the services and the connections; accepts clients on the one port.
class BackendServer : public QObject {
    Q_OBJECT

public:
    BackendServer(Settings settings, StoreBackend backend);
    ~BackendServer() override;

    // The port listened on (the chosen one when the settings ask for port 0); 0 on failure.
    quint16 Listen();
    // Ends every listener (telling it), closes the connections and stops accepting.
    void Shutdown();

    Functions::FunctionRegistry& Functions() { return _functions; }
    Functions::TriggerRegistry& Triggers() { return _triggers; }
    Functions::JobScheduler& Jobs() { return _jobs; }
    Access::AccessPolicy& Policy() { return _policy; }
    Store::DocumentStore& DocumentStore() { return *_store; }
    Push::PushService& Push() { return _push; }

private:
    void Accept();
    // Triggers run on the instance holding them, each change once, and the next holder goes on
    // from where the last one got.
    void RunTriggers(const Store::DocumentChange& change);
    void TakeOverTriggers(std::uint64_t before);
    static Auth::RsaKeySet LoadKeys(const Auth::IdentityProvider& provider);

    Settings _settings;
    std::unique_ptr<Store::DocumentStore> _store;
    std::unique_ptr<Functions::JobLeases> _leases;
    Store::ChangeFeed _feed;
    Auth::AuthManager _auth;
    Access::AccessPolicy _policy;
    Functions::FunctionRegistry _functions;
    Functions::TriggerRegistry _triggers;
    Functions::JobScheduler _jobs;
    Push::PushService _push;
    Protocol::BackendServices _services;
    Protocol::RequestDispatcher _dispatcher;
    HttpFrontServer _http;
    ConnectionQuota _quota;
    SocketThreads _socketThreads;
    std::set<Protocol::ClientConnection*> _connections;
    MemoryReturn _memoryReturn;
    std::unique_ptr<Game::GameModule> _game;
    bool _followingTriggers = false;
};

}  // namespace Zelbar::Backend::Server
