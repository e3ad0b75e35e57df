#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QUrl>

#include "BackendLauncher.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Bench {

// A server of the driver's own: started on a free loopback port with a fresh data folder
// (on disk, so commits are really synced) and request rates raised for the load.
class ServerUnderLoad {
public:
    // Settings as the settings file's JSON text; by default only the raised request rates.
    explicit ServerUnderLoad(QString executable, QByteArray settings = DefaultSettings);

    // The server's WebSocket URL; empty when it did not come up.
    QUrl Start();
    // The server's --data folder.
    QString DataDirectory() const { return _launcher.DataDirectory(); }
    // The server's process id; 0 when it is not running.
    qint64 Pid() const { return _launcher.Pid(); }

    // Every simulated player connects from loopback, so the per-address bounds (connections,
    // new accounts, room joins that find no room) are lifted too.
    static constexpr const char* DefaultSettings =
        R"({"limits": {"requestsPerSecond": 1000000, "requestBurst": 1000000,
                       "maxConnectionsPerAddress": 1000000},
            "quotas": {"signUpsPerAddress": 1000000},
            "game": {"rooms": {"failedJoinsPerAddress": 1000000}}})";

    // --socket-threads N: the servers' socketThreads setting (0: sockets on the store's thread).
    static QCommandLineOption SocketThreadsOption();
    // Writes what the command line asks of every server into its settings.
    static void ApplyOptions(const QCommandLineParser& parser, Store::Json& settings);

private:
    Testing::BackendLauncher _launcher;
};

}  // namespace Zelbar::Backend::Bench
