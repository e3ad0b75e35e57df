#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "BackendLauncher.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// The real server, started on a free loopback port with a fresh data folder. Settings are
// written to a config file; test functions are always on. A face of BackendLauncher that keeps
// the names the backend tests use.
class BackendProcess {
public:
    explicit BackendProcess(Store::Json settings = Store::Json::object());
    ~BackendProcess();

    // Starts (again, on the same data folder); false when it did not come up.
    bool Start();
    // SIGTERM, then waits; the exit code.
    int Stop();
    QUrl WebSocketUrl() const;
    QUrl FileUrl(const QString& path) const;
    // The server's own folder (its settings file and its data folder "data").
    QString DataDirectory() const { return _launcher.RootDirectory(); }
    int RunAdmin(const QStringList& arguments, QString* output = nullptr) const;

private:
    Testing::BackendLauncher _launcher;
};

}  // namespace Zelbar::Backend::Tests
