#pragma once

#include <QHostAddress>
#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

#include "Auth/IdentityProvider.h"
#include "Server/Quotas.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Server {

// What a client may make the server hold or do; every bound has an error reply.
struct Limits {
    std::int64_t maxMessageBytes = 1 << 20;  // larger text frames get "message-too-large"
    std::int64_t maxDocumentBytes = 256 << 10;
    int maxDepth = 20;  // nesting of maps and lists in a document
    // Members of maps and elements of lists in one message, in all ("too-many-members").
    std::size_t maxMembers = 10'000;
    // Connections (HTTP or WebSocket) open at once from one address, counted from their first
    // byte; more are answered 503 and closed at once.
    int maxConnectionsPerAddress = 256;
    int maxListenersPerConnection = 100;
    double requestsPerSecond = 100;  // sustained rate per connection
    double requestBurst = 200;       // requests a connection may send at once
    double idleTimeoutSeconds = 90;  // closed when nothing (not even a pong) arrives
    // Documents one query answers when it names no limit, and the most it may ask for.
    int queryDefaultLimit = 200;
    int queryMaxLimit = 1000;
    // Messages read and not yet worked off by the store's thread, per connection; above it
    // the socket is not read until they are down to half.
    std::int64_t maxInputBytes = 4 << 20;
    // Output not yet taken by the peer's socket, per connection; past it the connection is
    // closed with code 1008 ("output-overflow").
    std::int64_t maxOutputBytes = 8 << 20;
    // An HTTP request's line and headers; larger ones are answered 431 and closed.
    std::int64_t maxHttpHeaderBytes = 16 << 10;
    // Time a connection has for each HTTP request's headers (the first one counted from the
    // connection's start); after it, it is answered 408 and closed.
    double httpHeaderTimeoutSeconds = 10;

    // Frames a little over the message bound still get a readable error; far larger ones
    // close the connection (code 1009) before they are buffered.
    quint64 MaxFrameBytes() const { return static_cast<quint64>(maxMessageBytes) * 2 + 1024; }
};

struct Settings {
    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 listenPort = 5001;
    QString dataDirectory = QStringLiteral("data");
    // Empty: the SQLite file in the data folder. "postgresql://…" (or any libpq connection
    // string): a database several instances share. May hold a password; never logged.
    QString store;
    // The access-token signing key; by default <data>/signing.key with SQLite, a key kept in
    // the database with PostgreSQL (so every instance accepts every instance's tokens).
    QString signingKeyFile;
    QString storageDirectory;  // files served over HTTP; defaults to <data>/storage
    QString logLevel = QStringLiteral("info");
    qint64 accessTokenSeconds = 3600;
    // How often changes written by other processes (the admin command) are looked for.
    std::chrono::milliseconds externalChangesPoll{250};
    // Threads polling the clients' sockets besides the store's own; -1: one per further core,
    // at most four. 0 keeps every socket on the store's thread.
    int socketThreads = -1;
    bool testFunctions = false;  // registers the functions the protocol tests call
    bool testJobs = false;       // with testFunctions: a job the multi-instance tests watch
    Limits limits;
    Quotas quotas;
    std::vector<Auth::IdentityProvider> identityProviders;
    // The game's rules and timings ("game" in the settings file), one object per area.
    Store::Json game = Store::Json::object();
};

}  // namespace Zelbar::Backend::Server
