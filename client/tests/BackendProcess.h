#pragma once

#include <QJsonObject>
#include <QUrl>
#include <memory>
#include <optional>

#include "BackendLauncher.h"

namespace Zelbar::Tests {

// A real zelbar-backend on a free loopback port with a fresh data folder, for one test case
// or one test program. Stops it on destruction. A face of BackendLauncher that keeps the names
// the client tests use.
class BackendProcess {
public:
    static QString ExecutablePath();
    static bool IsAvailable();

    BackendProcess();
    ~BackendProcess();

    // Members added to the settings file from the next start on (identityProviders...).
    void SetSettings(const QJsonObject& settings) { _settings = settings; }
    bool Start(bool testFunctions = true);
    void Stop();
    // Starts again on the same port and data, as after a crash or an update of the server.
    bool Restart();
    QUrl Url() const { return _launcher.Url(); }
    QString DataDir() const { return _launcher.RootDirectory(); }
    bool SetConfig(const QString& key, const QString& value);
    // Runs `zelbar-backend admin WORDS...` on this backend's data; its output, or none on failure.
    std::optional<QString> Admin(const QStringList& words);

private:
    bool Launch(const QString& listen);

    Testing::BackendLauncher _launcher;
    bool _testFunctions = true;
    QJsonObject _settings;
};

}  // namespace Zelbar::Tests
