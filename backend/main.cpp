#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>

#include "Admin/AdminCommand.h"
#include "Admin/SeedDefaults.h"
#include "Server/BackendServer.h"
#include "Server/EpollEventDispatcher.h"
#include "Server/ServerOptions.h"
#include "Server/ShutdownSignals.h"
#include "Server/StoreBackend.h"

#ifdef ZELBAR_TEST_FUNCTIONS
#include "TestFunctions.h"
#endif

namespace {

using namespace Zelbar::Backend;

void ApplyLogLevel(const QString& level) {
    QString rules;
    if (level == u"warning") {
        rules = QStringLiteral("*.debug=false\n*.info=false");
    } else if (level == u"error") {
        rules = QStringLiteral("*.debug=false\n*.info=false\n*.warning=false");
    } else if (level != u"debug") {
        rules = QStringLiteral("*.debug=false");
    }
    QLoggingCategory::setFilterRules(rules);
}

int Serve(QCoreApplication& app, const Server::Settings& settings) {
    ApplyLogLevel(settings.logLevel);
    if (!QDir().mkpath(settings.dataDirectory) || !QDir().mkpath(settings.storageDirectory)) {
        std::fprintf(stderr, "cannot create the data folder\n");
        return 1;
    }
    auto backend =
        Server::StoreBackend::Open(settings.store, settings.dataDirectory, settings.signingKeyFile);
    // A server started by hand on a fresh store serves a client at once.
    Admin::SeedDefaults::Apply(*backend.store);
    Server::BackendServer server(settings, std::move(backend));
    if (settings.testFunctions) {
#ifdef ZELBAR_TEST_FUNCTIONS
        Functions::TestFunctions::RegisterInto(server.Functions());
        Functions::TestFunctions::RegisterTriggers(server.Triggers(), server.DocumentStore());
        if (settings.testJobs) {
            Functions::TestFunctions::RegisterJobs(server.Jobs(), server.DocumentStore());
        }
#else
        // The shipped server has no test functions; asking for them is a mistake in the settings.
        std::fprintf(stderr, "testFunctions is set, but only zelbar-backend-test has them\n");
        return 2;
#endif
    }
    // Installed before "listening" is announced: whoever reads that line may send SIGTERM at
    // once, and it must then wait in the signal socket for the loop rather than kill the
    // process with the default action.
    Server::ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &Server::ShutdownSignals::ShutdownRequested, &app, [&] {
        server.Shutdown();
        // Lets the close frames go out before the loop ends.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
    });
    const auto port = server.Listen();
    if (port == 0) {
        std::fprintf(stderr, "cannot listen on %s:%u\n",
                     qPrintable(settings.listenAddress.toString()), settings.listenPort);
        return 1;
    }
    const auto host = settings.listenAddress.toString();
    std::printf("zelbar-backend listening on ws://%s:%u/ (files at http://%s:%u/files/)\n",
                qPrintable(host), port, qPrintable(host), port);
    std::fflush(stdout);

    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before the application, so that the main thread's loop is the epoll one (see its class).
    QCoreApplication::setEventDispatcher(new Server::EpollEventDispatcher);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelbar-backend"));
    auto arguments = QCoreApplication::arguments();
    try {
        if (arguments.size() > 1 && arguments[1] == u"admin") {
            arguments.removeAt(1);
            return Admin::AdminCommand::Run(arguments);
        }
        const auto settings = Server::ServerOptions::Parse(arguments);
        return settings ? Serve(app, *settings) : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelbar-backend: %s\n", e.what());
        return 1;
    }
}
