#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace Zelbar::Backend::Tests {

// A private PostgreSQL for the tests: initdb and pg_ctl in a temporary folder, listening on
// a free loopback port. PostgreSQL refuses to run as root, so as root the cluster belongs to
// "nobody". Each test gets a database of its own on it.
class PostgresServer {
public:
    // nullptr when PostgreSQL is not installed (or would not start); Reason() says why.
    static std::unique_ptr<PostgresServer> Start();
    // The cluster the ctest fixture started for all tests (its info file exists), else one
    // started for this process and stopped at its end; nullptr as above.
    static PostgresServer* Shared();
    static QString Reason();

    ~PostgresServer();

    // A new empty database; its libpq connection URL.
    std::string CreateDatabase();
    // Drops a database CreateDatabase made, cutting its connections.
    void DropDatabase(const std::string& url);
    // pg_ctl restart -m fast: every connection is cut.
    bool Restart();
    quint16 Port() const { return _port; }
    // For the ctest fixture: what another process needs to reach and stop this cluster.
    bool WriteInfo(const QString& file) const;
    static bool StopFromInfo(const QString& file);
    // Leaves the cluster running (and its folder) when this object goes.
    void Detach();

private:
    PostgresServer() = default;
    static QString Binaries();
    static bool Run(const QString& program, const QStringList& arguments,
                    const QString& asUser = {});
    bool Control(const QStringList& arguments) const;

    std::unique_ptr<QTemporaryDir> _folder;
    QString _cluster;
    quint16 _port = 0;
    bool _owned = true;
    int _databases = 0;
};

}  // namespace Zelbar::Backend::Tests
