#include "BackendProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace Zelbar::Tests {

QString BackendProcess::ExecutablePath() {
    return QStringLiteral(ZELBAR_BACKEND_EXECUTABLE);
}

bool BackendProcess::IsAvailable() {
    return QFileInfo(ExecutablePath()).isExecutable();
}

BackendProcess::BackendProcess() = default;

BackendProcess::~BackendProcess() {
    Stop();
}

bool BackendProcess::Start(bool testFunctions) {
    _testFunctions = testFunctions;
    return Launch(QStringLiteral("127.0.0.1:0"));
}

bool BackendProcess::Restart() {
    const auto listen = QStringLiteral("127.0.0.1:%1").arg(_url.port());
    Stop();
    return Launch(listen);
}

bool BackendProcess::Launch(const QString& listen) {
    const auto config = _data.filePath(QStringLiteral("settings.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    auto settings = _settings;
    if (_testFunctions) {
        settings.insert(QStringLiteral("testFunctions"), true);
    }
    file.write(QJsonDocument(settings).toJson());
    file.close();
    _process = std::make_unique<QProcess>();
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process->start(ExecutablePath(),
                    {QStringLiteral("--listen"), listen, QStringLiteral("--data"),
                     _data.filePath(QStringLiteral("data")), QStringLiteral("--config"), config,
                     QStringLiteral("--log-level"), QStringLiteral("warning")});
    const QRegularExpression announce(QStringLiteral(R"(listening on (ws://[^ ]+/))"));
    QByteArray output;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && _process->waitForReadyRead(deadline.remainingTime())) {
        output += _process->readAllStandardOutput();
        const auto match = announce.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            _url = QUrl(match.captured(1));
            return true;
        }
    }
    return false;
}

void BackendProcess::Stop() {
    if (!_process) {
        return;
    }
    _process->terminate();
    if (!_process->waitForFinished(5000)) {
        _process->kill();
        _process->waitForFinished(2000);
    }
    _process.reset();
}

bool BackendProcess::SetConfig(const QString& key, const QString& value) {
    return QProcess::execute(ExecutablePath(), {QStringLiteral("admin"), QStringLiteral("--data"),
                                                _data.filePath(QStringLiteral("data")),
                                                QStringLiteral("set-config"), key, value}) == 0;
}

std::optional<QString> BackendProcess::Admin(const QStringList& words) {
    QProcess admin;
    admin.start(ExecutablePath(), QStringList{QStringLiteral("admin"), QStringLiteral("--data"),
                                              _data.filePath(QStringLiteral("data"))} +
                                      words);
    if (!admin.waitForFinished(20000) || admin.exitStatus() != QProcess::NormalExit ||
        admin.exitCode() != 0) {
        qWarning("admin %s: %s", qPrintable(words.join(u' ')),
                 admin.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(admin.readAllStandardOutput()).trimmed();
}

}  // namespace Zelbar::Tests
