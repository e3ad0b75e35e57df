#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>

#include "App/ClientApplication.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

namespace {
// --help and --version print and exit 0 anywhere, also where no display can be opened.
bool AsksForTextOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version", "-?"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Zelbar"));
        QCoreApplication::setApplicationVersion(QStringLiteral(ZELBAR_CLIENT_VERSION));
        Zelbar::App::ClientOptions::Parse(app.arguments());  // prints and exits
        return 0;
    }
    // Qt 6.4's FFmpeg media backend crashes on machines without an audio device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    QGuiApplication app(argc, argv);
    Zelbar::App::ClientApplication::ConfigureIdentity();
    Zelbar::App::ClientApplication client(Zelbar::App::ClientOptions::Parse(app.arguments()));
    if (!client.Start()) {
        return 1;
    }
    return app.exec();
}
