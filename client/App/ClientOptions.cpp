#include "App/ClientOptions.h"

#include <QCommandLineParser>

#include "Common/BackendAppConfigurator.h"

namespace Zelbar::App {

ClientOptions ClientOptions::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("backend"), QStringLiteral("Backend address (ws://HOST:PORT/)."),
         QStringLiteral("URL")},
        {QStringLiteral("profile"), QStringLiteral("Folder for preferences and sign-in."),
         QStringLiteral("DIR")},
    });
    parser.process(arguments);
    ClientOptions options;
    options.backendUrl = parser.isSet(QStringLiteral("backend"))
                             ? QUrl(parser.value(QStringLiteral("backend")))
                             : Common::BackendAppConfigurator::ResolveUrl({});
    options.profileDir = parser.value(QStringLiteral("profile"));
    return options;
}

}  // namespace Zelbar::App
