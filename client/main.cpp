#include <QtQml/qqmlextensionplugin.h>
#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <memory>

#include "App/ClientApplication.h"
#include "Learning/LearningApplication.h"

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

bool AsksForTraining(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--training") == 0) {
            return true;
        }
    }
    return false;
}

// The training screen in its own window; its charts need a QApplication.
int RunTrainingScreen(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Zelbar::App::ClientApplication::ConfigureIdentity();
    Zelbar::Learning::LearningApplication screen(
        Zelbar::App::ClientOptions::Parse(app.arguments()).learning);
    if (!screen.Start()) {
        return 1;
    }
    return app.exec();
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
    if (AsksForTraining(argc, argv)) {
        return RunTrainingScreen(argc, argv);
    }
    // A QApplication for the replay screen's value graph: Qt's charts draw with widgets.
    QApplication app(argc, argv);
    Zelbar::App::ClientApplication::ConfigureIdentity();
    Zelbar::App::ClientApplication client(Zelbar::App::ClientOptions::Parse(app.arguments()));
    if (!client.Start()) {
        return 1;
    }
    return app.exec();
}
