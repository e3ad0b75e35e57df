/*
 * Hands settings to a launcher at construction and turns the outcome of its start into a URL.
 * ApplyOptions edits the settings JSON, so it has to run before the object is built from it.
 */
#include "ServerUnderLoad.h"

#include <algorithm>

namespace Zelbar::Backend::Bench {

ServerUnderLoad::ServerUnderLoad(QString executable, QByteArray settings)
    : _launcher(std::move(executable)) {
    _launcher.SetSettings(std::move(settings));
}

QUrl ServerUnderLoad::Start() {
    return _launcher.Start() ? _launcher.Url() : QUrl();
}

QCommandLineOption ServerUnderLoad::SocketThreadsOption() {
    return {QStringLiteral("socket-threads"),
            QStringLiteral("With --server: the instances' socket threads (0..64; 0: none)."),
            QStringLiteral("N")};
}

void ServerUnderLoad::ApplyOptions(const QCommandLineParser& parser, Store::Json& settings) {
    if (parser.isSet(QStringLiteral("socket-threads"))) {
        bool ok = false;
        const int count = parser.value(QStringLiteral("socket-threads")).toInt(&ok);
        // 100 becomes 64 and -5 becomes 0; only text that is no integer gives -1.
        settings["socketThreads"] = ok ? std::clamp(count, 0, 64) : -1;
    }
}

}  // namespace Zelbar::Backend::Bench
