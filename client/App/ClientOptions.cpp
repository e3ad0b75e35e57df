/*
 * Turns the command line into a ClientOptions value, with explicit options winning over the
 * environment and built-in defaults. Parse may not return: the parser itself ends the process for
 * --help, --version and unknown options, and learning settings that are refused end it here with
 * exit code 1.
 */
#include "App/ClientOptions.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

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
        {QStringLiteral("oauth-authorize-url"),
         QStringLiteral("Authorization endpoint of the Google sign-in provider."),
         QStringLiteral("URL")},
        {QStringLiteral("oauth-token-url"),
         QStringLiteral("Token endpoint of the Google sign-in provider."), QStringLiteral("URL")},
        {QStringLiteral("oauth-client-id"),
         QStringLiteral("Client id of the app at the Google sign-in provider."),
         QStringLiteral("ID")},
    });
    // These options must be declared before process runs, since it treats an undeclared option as
    // an error and exits.
    Learning::LearningSettings::AddOptions(parser);
    parser.process(arguments);
    ClientOptions options;
    options.backendUrl = parser.isSet(QStringLiteral("backend"))
                             ? QUrl(parser.value(QStringLiteral("backend")))
                             : Common::BackendAppConfigurator::ResolveUrl({});
    // Without --profile this is an empty string, which ClientApplication::CreateServices takes as
    // "keep the default locations".
    options.profileDir = parser.value(QStringLiteral("profile"));
    // The struct's initializer has already filled these settings from the environment, so each
    // option replaces just its own field. With --oauth-client-id alone, both endpoint URLs keep
    // their environment values.
    auto& google = options.googleSignIn;
    if (parser.isSet(QStringLiteral("oauth-authorize-url"))) {
        google.authorizationUrl = QUrl(parser.value(QStringLiteral("oauth-authorize-url")));
    }
    if (parser.isSet(QStringLiteral("oauth-token-url"))) {
        google.tokenUrl = QUrl(parser.value(QStringLiteral("oauth-token-url")));
    }
    if (parser.isSet(QStringLiteral("oauth-client-id"))) {
        google.clientId = parser.value(QStringLiteral("oauth-client-id"));
    }
    QString error;
    // Problems come back through error rather than the return value; an empty string means the
    // settings were accepted.
    options.learning = Learning::LearningSettings::FromParser(parser, &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);  // as the parser does for an unknown option
    }
    return options;
}

}  // namespace Zelbar::App
