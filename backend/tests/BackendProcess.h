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
    // SIGKILL: the process gets no chance to clean up.
    void Kill();
    // The settings' "store" (a PostgreSQL URL), or empty for the SQLite file. With
    // ZELBAR_TEST_STORE=postgresql set, a process not given one gets a fresh database.
    const std::string& StoreUrl() const { return _store; }
    qint64 Pid() const { return _launcher.Pid(); }
    QUrl WebSocketUrl() const;
    QUrl FileUrl(const QString& path) const;
    // The server's own folder (its settings file and its data folder "data").
    QString DataDirectory() const { return _launcher.RootDirectory(); }
    int RunAdmin(const QStringList& arguments, QString* output = nullptr) const;

    // Before Start: the child's open-file limit (as `ulimit -n` would set it).
    void LimitOpenFiles(int count);
    // Before Start: keep the server's standard error for ErrorOutput instead of passing it on.
    void CaptureErrors() { _launcher.CaptureErrors(); }
    QByteArray ErrorOutput();
    // User plus system CPU time the server has used so far, from /proc.
    double CpuSeconds() const;

private:
    Testing::BackendLauncher _launcher;
    std::string _store;
    bool _ownsDatabase = false;
};

}  // namespace Zelbar::Backend::Tests
