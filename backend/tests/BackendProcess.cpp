#include "BackendProcess.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include "PostgresServer.h"

namespace Zelbar::Backend::Tests {

BackendProcess::BackendProcess(Store::Json settings)
    : _launcher(QStringLiteral(ZELBAR_BACKEND_EXECUTABLE)) {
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
    _launcher.SetStore(QString::fromStdString(_store));
    _launcher.SetSettings(QByteArray::fromStdString(settings.dump()));
}

BackendProcess::~BackendProcess() {
    _launcher.Kill();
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
    return _launcher.Start();
}

void BackendProcess::LimitOpenFiles(int count) {
    _launcher.SetChildModifier([count] {
        const rlimit limit{static_cast<rlim_t>(count), static_cast<rlim_t>(count)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
}

QByteArray BackendProcess::ErrorOutput() {
    return _launcher.ErrorOutput();
}

double BackendProcess::CpuSeconds() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(_launcher.Pid()));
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
    return _launcher.Stop();
}

void BackendProcess::Kill() {
    _launcher.Kill();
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
