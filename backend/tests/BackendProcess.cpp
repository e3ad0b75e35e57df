/*
 * Forwards each call to a BackendLauncher. Construction only hands over the settings, so nothing
 * runs until Start is called.
 */
#include "BackendProcess.h"

namespace Zelbar::Backend::Tests {

BackendProcess::BackendProcess(Store::Json settings)
    : _launcher(QStringLiteral(ZELBAR_BACKEND_EXECUTABLE)) {
    // Overrides whatever the caller passed for this member; the settings came by value, so the
    // caller's copy is untouched.
    settings["testFunctions"] = true;
    _launcher.SetSettings(QByteArray::fromStdString(settings.dump()));
}

BackendProcess::~BackendProcess() = default;

bool BackendProcess::Start() {
    return _launcher.Start();
}

int BackendProcess::Stop() {
    return _launcher.Stop();
}

QUrl BackendProcess::WebSocketUrl() const {
    return _launcher.Url();
}

QUrl BackendProcess::FileUrl(const QString& path) const {
    return _launcher.FileUrl(path);
}

int BackendProcess::RunAdmin(const QStringList& arguments, QString* output) const {
    return _launcher.RunAdmin(arguments, output);
}

}  // namespace Zelbar::Backend::Tests
