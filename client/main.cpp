#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>

#include "App/ClientApplication.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

int main(int argc, char* argv[]) {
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
