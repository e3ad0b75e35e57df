#include "ServerUnderLoad.h"

#include <QFile>
#include <QRegularExpression>

namespace Zelbar::Backend::Bench {

ServerUnderLoad::~ServerUnderLoad() {
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(10000)) {
            _process.kill();
            _process.waitForFinished(5000);
        }
    }
}

QUrl ServerUnderLoad::Start() {
    const auto settings = _data.filePath(QStringLiteral("settings.json"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(_settings);
    file.close();
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(_executable,
                   {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                    QStringLiteral("--data"), DataDirectory(), QStringLiteral("--config"), settings,
                    QStringLiteral("--log-level"), QStringLiteral("warning")});
    static const QRegularExpression listening(QStringLiteral("listening on (ws://[^ ]+)"));
    QByteArray output;
    while (_process.waitForReadyRead(10000)) {
        output += _process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            return QUrl(match.captured(1));
        }
    }
    return {};
}

}  // namespace Zelbar::Backend::Bench
