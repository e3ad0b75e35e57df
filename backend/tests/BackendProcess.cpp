#include "BackendProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>
#include <unistd.h>

#include "PostgresServer.h"

namespace Zelbar::Backend::Tests {

BackendProcess::BackendProcess(Store::Json settings) {
    settings["testFunctions"] = true;
    if (!settings.contains("store") && qEnvironmentVariable("ZELBAR_TEST_STORE") == u"postgresql") {
        auto* postgres = PostgresServer::Shared();
        if (!postgres) {
            qFatal("no PostgreSQL for the tests: %s", qPrintable(PostgresServer::Reason()));
        }
        settings["store"] = postgres->CreateDatabase();
        _ownsDatabase = true;
    }
    _store = settings.value("store", "");
    _configFile = _data.filePath(QStringLiteral("settings.json"));
    QFile file(_configFile);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(settings.dump()));
}

BackendProcess::~BackendProcess() {
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(5000);
    }
    if (_ownsDatabase) {
        // A database per server adds up over the suite.
        try {
            PostgresServer::Shared()->DropDatabase(_store);
        } catch (const std::exception& e) {
            qWarning("cannot drop the test database: %s", e.what());
        }
    }
}

bool BackendProcess::Start() {
    _process.setProcessChannelMode(_captureErrors ? QProcess::SeparateChannels
                                                  : QProcess::ForwardedErrorChannel);
    _process.start(
        QStringLiteral(ZELBAR_BACKEND_EXECUTABLE),
        {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--data"),
         _data.filePath(QStringLiteral("data")), QStringLiteral("--config"), _configFile,
         QStringLiteral("--log-level"), QStringLiteral("warning")});
    if (!_process.waitForStarted(10000)) {
        return false;
    }
    static const QRegularExpression listening(QStringLiteral("listening on ws://[^:]+:(\\d+)/"));
    QByteArray output;
    while (_process.waitForReadyRead(10000)) {
        output += _process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            _port = static_cast<quint16>(match.captured(1).toUInt());
            return true;
        }
    }
    return false;
}

void BackendProcess::LimitOpenFiles(int count) {
    _process.setChildProcessModifier([count] {
        const rlimit limit{static_cast<rlim_t>(count), static_cast<rlim_t>(count)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
}

QByteArray BackendProcess::ErrorOutput() {
    _errors += _process.readAllStandardError();
    return _errors;
}

double BackendProcess::CpuSeconds() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(_process.processId()));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The command name may hold spaces; the fields after it are plain numbers.
    const auto text = stat.readAll();
    const auto fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

int BackendProcess::Stop() {
    _process.terminate();
    if (!_process.waitForFinished(10000)) {
        _process.kill();
        _process.waitForFinished(5000);
        return -1;
    }
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

void BackendProcess::Kill() {
    _process.kill();
    _process.waitForFinished(5000);
}

QUrl BackendProcess::WebSocketUrl() const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(_port));
}

QUrl BackendProcess::FileUrl(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/files/").arg(_port) + path);
}

int BackendProcess::RunAdmin(const QStringList& arguments, QString* output) const {
    QProcess admin;
    admin.start(QStringLiteral(ZELBAR_BACKEND_EXECUTABLE),
                QStringList{QStringLiteral("admin"), QStringLiteral("--data"),
                            _data.filePath(QStringLiteral("data")), QStringLiteral("--store"),
                            QString::fromStdString(_store)} +
                    arguments);
    admin.waitForFinished(10000);
    if (output) {
        *output = QString::fromUtf8(admin.readAllStandardOutput());
    }
    return admin.exitCode();
}

}  // namespace Zelbar::Backend::Tests
