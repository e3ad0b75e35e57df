/*
 * Runs the backend as a child process and tracks its life from the settings file to the exit code.
 * Start writes the settings, launches the executable and reads its standard output until the
 * listening line reveals the URL, which Restart and FileUrl then build on. Stop is the common way
 * down, used by Start, Restart and the destructor, so one launcher has at most one server running.
 */
#include "BackendLauncher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

namespace Zelbar::Testing {

BackendLauncher::BackendLauncher(QString executable) : _executable(std::move(executable)) {}

BackendLauncher::~BackendLauncher() {
    Stop();
}

std::optional<QUrl> BackendLauncher::ListeningUrl(const QByteArray& output) {
    static const QRegularExpression listening(QStringLiteral(R"(listening on (ws://[^/\s]+/))"));
    const auto match = listening.match(QString::fromUtf8(output));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return QUrl(match.captured(1));
}

bool BackendLauncher::Start(const QString& listen) {
    Stop();
    QFile file(SettingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(_settings) != _settings.size()) {
        return false;
    }
    // Closing flushes the file before the server gets to read it.
    file.close();
    _process = std::make_unique<QProcess>();
    // Errors go straight to the test's own output, leaving standard output to be searched for the
    // URL.
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process->start(_executable, {QStringLiteral("--listen"), listen, QStringLiteral("--data"),
                                  DataDirectory(), QStringLiteral("--config"), SettingsFile(),
                                  QStringLiteral("--log-level"), QStringLiteral("warning")});
    QByteArray output;
    // One deadline covers the entire wait: if the first output takes 4 seconds, the next wait has
    // 6 left. A server that exits early ends the loop sooner.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() &&
           _process->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        // Output is accumulated because the line may arrive in several pieces.
        output += _process->readAllStandardOutput();
        if (const auto url = ListeningUrl(output)) {
            _url = *url;
            return true;
        }
    }
    return false;
}

bool BackendLauncher::Restart() {
    // The port is fixed before stopping, so clients can reconnect to the same URL. The settings
    // file is written again, with any settings changed since.
    const auto listen = QStringLiteral("127.0.0.1:%1").arg(_url.port());
    Stop();
    return Start(listen);
}

int BackendLauncher::Stop() {
    if (!_process || _process->state() == QProcess::NotRunning) {
        _process.reset();
        return 0;
    }
    _process->terminate();
    int code = -1;
    if (_process->waitForFinished(10000)) {
        // A crash has no meaningful exit code and is reported as -1, the same as a kill.
        code = _process->exitStatus() == QProcess::NormalExit ? _process->exitCode() : -1;
    } else {
        _process->kill();
        _process->waitForFinished(5000);
    }
    _process.reset();
    return code;
}

bool BackendLauncher::IsRunning() const {
    return _process && _process->state() != QProcess::NotRunning;
}

QUrl BackendLauncher::FileUrl(const QString& path) const {
    return QUrl(QStringLiteral("http://%1:%2/files/").arg(_url.host()).arg(_url.port()) + path);
}

int BackendLauncher::RunAdmin(const QStringList& arguments, QString* output) const {
    // A process of its own, working on the same data folder whether or not the server is running.
    QProcess admin;
    admin.start(_executable,
                QStringList{QStringLiteral("admin"), QStringLiteral("--data"), DataDirectory()} +
                    arguments);
    if (!admin.waitForFinished(10000)) {
        admin.kill();
        admin.waitForFinished(5000);
        return -1;
    }
    if (output != nullptr) {
        *output = QString::fromUtf8(admin.readAllStandardOutput());
    }
    return admin.exitStatus() == QProcess::NormalExit ? admin.exitCode() : -1;
}

}  // namespace Zelbar::Testing
