#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace Zelbar::Backend::Bench {

// A server of the driver's own: started on a free loopback port with a fresh data folder
// (on disk, so commits are really synced) and request rates raised for the load.
class ServerUnderLoad {
public:
    // Settings as the settings file's JSON text; by default only the raised request rates.
    explicit ServerUnderLoad(QString executable, QByteArray settings = DefaultSettings)
        : _executable(std::move(executable)), _settings(std::move(settings)) {}
    ~ServerUnderLoad();

    // The server's WebSocket URL; empty when it did not come up.
    QUrl Start();
    // The server's --data folder.
    QString DataDirectory() const { return _data.filePath(QStringLiteral("data")); }

    static constexpr const char* DefaultSettings =
        R"({"limits": {"requestsPerSecond": 1000000, "requestBurst": 1000000}})";

private:
    QString _executable;
    QByteArray _settings;
    QTemporaryDir _data;
    QProcess _process;
};

}  // namespace Zelbar::Backend::Bench
