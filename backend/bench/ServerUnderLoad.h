#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace Zelbar::Backend::Bench {

// A server of the driver's own: started on a free loopback port with a fresh data folder
// (on disk, so commits are really synced) and request rates raised for the load.
class ServerUnderLoad {
public:
    explicit ServerUnderLoad(QString executable) : _executable(std::move(executable)) {}
    ~ServerUnderLoad();

    // The server's WebSocket URL; empty when it did not come up.
    QUrl Start();

private:
    QString _executable;
    QTemporaryDir _data;
    QProcess _process;
};

}  // namespace Zelbar::Backend::Bench
