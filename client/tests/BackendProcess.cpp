/*
 * Runs a backend for the tests by passing settings, starts, stops and admin commands to the
 * launcher it owns. Start and Restart both go through Launch, which hands over the settings anew,
 * and differ in the address they listen on.
 */
#include "BackendProcess.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace Zelbar::Tests {

QString BackendProcess::ExecutablePath() {
    return QStringLiteral(ZELBAR_BACKEND_EXECUTABLE);
}

bool BackendProcess::IsAvailable() {
    return QFileInfo(ExecutablePath()).isExecutable();
}

BackendProcess::BackendProcess() : _launcher(ExecutablePath()) {}

BackendProcess::~BackendProcess() = default;

bool BackendProcess::Start(bool testFunctions) {
    _testFunctions = testFunctions;
    // Port 0 lets the system pick a free port.
    return Launch(QStringLiteral("127.0.0.1:0"));
}

bool BackendProcess::Restart() {
    // The port is read from the earlier start, so Start must come first; clients that hold the old
    // address can then reach the new process.
    return Launch(QStringLiteral("127.0.0.1:%1").arg(_launcher.Url().port()));
}

bool BackendProcess::Launch(const QString& listen) {
    // The flag goes into a copy, so a later Start(false) does not inherit it from _settings.
    auto settings = _settings;
    if (_testFunctions) {
        settings.insert(QStringLiteral("testFunctions"), true);
    }
    _launcher.SetSettings(QJsonDocument(settings).toJson());
    return _launcher.Start(listen);
}

void BackendProcess::Stop() {
    _launcher.Stop();
}

bool BackendProcess::SetConfig(const QString& key, const QString& value) {
    return _launcher.RunAdmin({QStringLiteral("set-config"), key, value}) == 0;
}

std::optional<QString> BackendProcess::Admin(const QStringList& words) {
    QString output;
    // A command that succeeds silently gives an empty string, which callers can tell from the
    // nullopt of a failure.
    if (_launcher.RunAdmin(words, &output) != 0) {
        qWarning("admin %s failed", qPrintable(words.join(u' ')));
        return std::nullopt;
    }
    return output.trimmed();
}

}  // namespace Zelbar::Tests
