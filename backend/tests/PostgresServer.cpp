/*
 * Runs a throwaway PostgreSQL server for the tests and hands out a separate database for each
 * caller that asks. Start creates a cluster in a temporary folder and launches it through pg_ctl,
 * while Shared prefers a server already described in an info file. Ownership decides the cleanup:
 * an owned server is stopped by its destructor, and one taken from a file is left running. For a
 * server that outlives its process, WriteInfo records it, Detach gives up ownership, and
 * StopFromInfo later stops it and removes its folder.
 */
#include "PostgresServer.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QUuid>

#include "Store/Json.h"
#include "Store/PgConnection.h"

namespace Zelbar::Backend::Tests {

namespace {
// One text for the whole process: a later failure replaces it, and a success does not clear it.
QString& LastReason() {
    static QString reason;
    return reason;
}

quint16 FreePort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port, and the probe releases it on return so that
    // PostgreSQL can bind it.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString ServiceUser() {
    // PostgreSQL refuses to run as root, so under root its programs run as nobody. An empty name
    // means the current user.
    return geteuid() == 0 ? QStringLiteral("nobody") : QString();
}
}  // namespace

QString PostgresServer::Reason() {
    return LastReason();
}

QString PostgresServer::Binaries() {
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    // Reversed order tries the newest first, for example 16 before 15, and a version folder
    // without initdb is passed over.
    for (const auto& version :
         versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const auto bin = versions.filePath(version + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb"))) {
            return bin;
        }
    }
    return {};
}

bool PostgresServer::Run(const QString& program, const QStringList& arguments,
                         const QString& asUser) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (asUser.isEmpty()) {
        process.start(program, arguments);
    } else {
        process.start(
            QStringLiteral("runuser"),
            QStringList{QStringLiteral("-u"), asUser, QStringLiteral("--"), program} + arguments);
    }
    // A program that cannot be started also ends up here. The 60 seconds exceed the 30 that
    // Control allows pg_ctl, so pg_ctl gives up first and its message reaches Reason.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        LastReason() =
            program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAll()).trimmed();
        return false;
    }
    return true;
}

bool PostgresServer::Control(const QStringList& arguments) const {
    // With -w pg_ctl returns only once the start or stop is complete, so callers can connect
    // straight after.
    return Run(Binaries() + QStringLiteral("/pg_ctl"),
               QStringList{QStringLiteral("-D"), _cluster, QStringLiteral("-w"),
                           QStringLiteral("-t"), QStringLiteral("30")} +
                   arguments,
               ServiceUser());
}

std::unique_ptr<PostgresServer> PostgresServer::Start() {
    const auto bin = Binaries();
    if (bin.isEmpty()) {
        LastReason() = QStringLiteral(
            "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/"
            "initdb; scripts/install-deps.sh installs it)");
        return nullptr;
    }
    std::unique_ptr<PostgresServer> server(new PostgresServer);
    server->_folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zelbar-pg-XXXXXX"));
    server->_cluster = server->_folder->filePath(QStringLiteral("cluster"));
    const auto user = ServiceUser();
    // The temporary folder belongs to the current user and is closed to others, so under root it
    // must change hands before initdb can write into it.
    if (!user.isEmpty() && !Run(QStringLiteral("chown"), {user, server->_folder->path()})) {
        return nullptr;
    }
    // Fast and throwaway: no fsync (the tests restart it cleanly, never pull its power).
    if (!Run(bin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), server->_cluster, QStringLiteral("-A"), QStringLiteral("trust"),
              QStringLiteral("-U"), QStringLiteral("zelbar"), QStringLiteral("--no-sync"),
              QStringLiteral("-E"), QStringLiteral("UTF8")},
             user)) {
        return nullptr;
    }
    server->_port = FreePort();
    // The socket goes into the server's own folder, which avoids the system's socket directory,
    // and TCP listens on the loopback address that CreateDatabase uses in its URLs.
    const auto options = QStringLiteral(
                             "-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                             "-c max_connections=300")
                             .arg(server->_port)
                             .arg(server->_folder->path());
    if (!server->Control({QStringLiteral("-l"), server->_folder->filePath(QStringLiteral("log")),
                          QStringLiteral("-o"), options, QStringLiteral("start")})) {
        return nullptr;
    }
    return server;
}

PostgresServer* PostgresServer::Shared() {
    // Initialised once per process. A failed start is remembered as null too, so later calls
    // return at once instead of trying again.
    static std::unique_ptr<PostgresServer> shared = [] {
        QFile file(QStringLiteral(ZELBAR_TEST_POSTGRES_INFO));
        if (file.open(QIODevice::ReadOnly)) {
            const auto json = Store::Json::parse(file.readAll().toStdString(), nullptr, false);
            std::unique_ptr<PostgresServer> server(new PostgresServer);
            server->_cluster = QString::fromStdString(json.value("cluster", ""));
            server->_port = json.value("port", 0);
            // The server belongs to whoever wrote the file, so this object must not stop it.
            server->_owned = false;
            return server;
        }
        return Start();
    }();
    return shared.get();
}

PostgresServer::~PostgresServer() {
    if (_owned && _folder) {
        // Runs before the members are destroyed, so the cluster folder still exists while pg_ctl
        // needs it. An immediate stop skips the orderly shutdown, as the data is about to be
        // deleted.
        Control({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    }
}

std::string PostgresServer::CreateDatabase() {
    // Process id, counter and eight hex digits keep names apart between calls and between
    // processes sharing a server, as in zelbar_4711_1_3fa9c02b.
    const auto name = "zelbar_" + std::to_string(getpid()) + "_" + std::to_string(++_databases) +
                      "_" + QUuid::createUuid().toString(QUuid::Id128).left(8).toStdString();
    const auto base = "postgresql://zelbar@127.0.0.1:" + std::to_string(_port) + "/";
    Store::PgConnection admin(base + "postgres");
    // The name is made here of digits and letters, never taken from outside.
    admin.Exec("CREATE DATABASE " + name);
    return base + name;
}

void PostgresServer::DropDatabase(const std::string& url) {
    // The name is whatever follows the last slash of the URL. It goes into the SQL unquoted, so
    // anything without the zelbar_ prefix or with other characters is ignored, including the
    // postgres database itself.
    const auto name = url.substr(url.rfind('/') + 1);
    const auto base = "postgresql://zelbar@127.0.0.1:" + std::to_string(_port) + "/";
    if (name.rfind("zelbar_", 0) != 0 ||
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        return;
    }
    Store::PgConnection admin(base + "postgres");
    // FORCE ends connections that are still open, which would otherwise make the drop fail.
    admin.Exec("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
}

void PostgresServer::Detach() {
    _owned = false;
    if (_folder) {
        // Without this the temporary folder would vanish with the object, under a server that is
        // still running.
        _folder->setAutoRemove(false);
    }
}

bool PostgresServer::Restart() {
    // A fast restart drops the clients but shuts down in order, so data survives. pg_ctl reuses
    // the options of the last start, and the port stays the same.
    return Control({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("restart")});
}

bool PostgresServer::WriteInfo(const QString& file) const {
    QFile out(file);
    return out.open(QIODevice::WriteOnly) &&
           out.write(QByteArray::fromStdString(
               Store::Json{{"cluster", _cluster.toStdString()}, {"port", _port}}.dump())) > 0;
}

bool PostgresServer::StopFromInfo(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        // No info file means there is nothing to stop, which counts as success.
        return true;
    }
    const auto json = Store::Json::parse(in.readAll().toStdString(), nullptr, false);
    PostgresServer server;
    server._cluster = QString::fromStdString(json.value("cluster", ""));
    // Keeps the destructor from stopping the same server a second time.
    server._owned = false;
    const bool stopped =
        server.Control({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    // The cluster lies one level inside the temporary folder made by Start, so removing its parent
    // also clears the log and the socket. This happens even if the stop failed, which the result
    // still reports.
    QDir(QFileInfo(server._cluster).path()).removeRecursively();
    in.remove();
    return stopped;
}

}  // namespace Zelbar::Backend::Tests
