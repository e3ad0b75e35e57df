/*
 * Builds the server's Settings from the command line and an optional JSON file. Parse runs the
 * whole sequence: it takes --listen, --data and --log-level, then lets ReadConfigFile overlay the
 * file's members, then applies --store over the file's value and derives the storage folder last.
 * Members that are not given keep the defaults of Settings. A failure at any step gives nullopt,
 * so a half-filled Settings never reaches the caller; a message goes to stderr.
 */
#include "Server/ServerOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <set>
#include <string>

#include "Common/JsonInput.h"
#include "Server/QuotaOptions.h"
#include "Server/UnknownSettings.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Server {

namespace {
constexpr int MaxSocketThreads = 64;

// Leaves the target alone when the member is absent, so its default stands. A value of the wrong
// type throws a Json exception, which ReadConfigFile catches and turns into a rejected file.
template <typename T>
void Read(const Store::Json& object, const char* key, T& target) {
    if (object.contains(key)) {
        target = object[key].get<T>();
    }
}

// Every member read above; the others are named in a warning, as a misspelt one would be.
const std::set<std::string> KnownSettings = {"accessTokenSeconds",
                                             "testFunctions",
                                             "testJobs",
                                             "game",
                                             "externalChangesPollMs",
                                             "storage",
                                             "limits",
                                             "identityProviders",
                                             "store",
                                             "signingKeyFile",
                                             "socketThreads",
                                             "quotas"};
// Has to match the Read calls on limits in ReadConfigFile: a member read there but not listed here
// would take effect and still be reported as unknown.
const std::set<std::string> KnownLimits = {"maxMessageBytes",
                                           "maxDocumentBytes",
                                           "maxDepth",
                                           "maxMembers",
                                           "maxListenersPerConnection",
                                           "maxConnectionsPerAddress",
                                           "requestsPerSecond",
                                           "requestBurst",
                                           "idleTimeoutSeconds",
                                           "queryDefaultLimit",
                                           "queryMaxLimit",
                                           "maxInputBytes",
                                           "maxOutputBytes",
                                           "maxHttpHeaderBytes",
                                           "httpHeaderTimeoutSeconds"};
}  // namespace

bool ServerOptions::ParseListen(const QString& text, Settings& settings) {
    // The last colon splits the text, so ::1:5001 gives the address ::1 and port 5001. An empty
    // host, as in :5001, means 127.0.0.1.
    const auto colon = text.lastIndexOf(u':');
    bool portOk = false;
    const auto port = text.mid(colon + 1).toUInt(&portOk);
    const QHostAddress address(colon > 0 ? text.left(colon) : QStringLiteral("127.0.0.1"));
    // Without a colon, mid(0) is the whole text, and 5001 alone would parse as a port; the colon
    // test rejects it. Port 0 passes, 65536 does not.
    if (colon < 0 || !portOk || port > 65535 || address.isNull()) {
        return false;
    }
    // Settings change only once both halves have been checked.
    settings.listenAddress = address;
    settings.listenPort = static_cast<quint16>(port);
    return true;
}

// Returns false when the file cannot be opened, is not a JSON object or holds a bad value. Members
// read before the failure stay in settings, so the caller must discard it, as Parse does.
bool ServerOptions::ReadConfigFile(const QString& path, Settings& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    Store::Json config;
    try {
        config = Common::JsonInput::Parse(file.readAll().toStdString());
    } catch (const Common::JsonInputError& error) {
        std::fprintf(stderr, "zelbar-backend: %s: %s\n", qPrintable(path), error.what());
        return false;
    }
    if (!config.is_object()) {
        return false;
    }
    WarnAboutUnknown(config, KnownSettings, "");
    try {
        Read(config, "accessTokenSeconds", settings.accessTokenSeconds);
        Read(config, "testFunctions", settings.testFunctions);
        Read(config, "testJobs", settings.testJobs);
        Read(config, "socketThreads", settings.socketThreads);
        // Both ends are allowed: -1 and 64 pass, -2 and 65 are refused.
        if (settings.socketThreads < -1 || settings.socketThreads > MaxSocketThreads) {
            std::fprintf(stderr, "zelbar-backend: socketThreads must be -1 to %d\n",
                         MaxSocketThreads);
            return false;
        }
        if (config.contains("game")) {
            // Checked here because the object is stored as it is, without a typed read that would
            // throw.
            if (!config["game"].is_object()) {
                return false;
            }
            settings.game = config["game"];
        }
        if (config.contains("externalChangesPollMs")) {
            settings.externalChangesPoll =
                std::chrono::milliseconds(config["externalChangesPollMs"].get<int>());
        }
        if (config.contains("store")) {
            settings.store = QString::fromStdString(config["store"].get<std::string>());
        }
        if (config.contains("signingKeyFile")) {
            settings.signingKeyFile =
                QString::fromStdString(config["signingKeyFile"].get<std::string>());
        }
        if (config.contains("storage")) {
            settings.storageDirectory =
                QString::fromStdString(config["storage"].get<std::string>());
        }
        // Each entry needs all four members: at() throws on a missing one, and the catch below
        // then rejects the file.
        for (const auto& provider : config.value("identityProviders", Store::Json::array())) {
            settings.identityProviders.push_back({provider.at("id"), provider.at("issuer"),
                                                  provider.at("audience"),
                                                  provider.at("keysFile")});
        }
        // A missing limits object becomes an empty one, so the reads below change nothing.
        const auto limits = config.value("limits", Store::Json::object());
        WarnAboutUnknown(limits, KnownLimits, "limits.");
        auto& l = settings.limits;
        Read(limits, "maxMessageBytes", l.maxMessageBytes);
        Read(limits, "maxDocumentBytes", l.maxDocumentBytes);
        Read(limits, "maxDepth", l.maxDepth);
        Read(limits, "maxMembers", l.maxMembers);
        Read(limits, "maxListenersPerConnection", l.maxListenersPerConnection);
        Read(limits, "maxConnectionsPerAddress", l.maxConnectionsPerAddress);
        Read(limits, "requestsPerSecond", l.requestsPerSecond);
        Read(limits, "requestBurst", l.requestBurst);
        Read(limits, "idleTimeoutSeconds", l.idleTimeoutSeconds);
        Read(limits, "queryDefaultLimit", l.queryDefaultLimit);
        Read(limits, "queryMaxLimit", l.queryMaxLimit);
        Read(limits, "maxInputBytes", l.maxInputBytes);
        Read(limits, "maxOutputBytes", l.maxOutputBytes);
        Read(limits, "maxHttpHeaderBytes", l.maxHttpHeaderBytes);
        Read(limits, "httpHeaderTimeoutSeconds", l.httpHeaderTimeoutSeconds);
        QuotaOptions::Read(config.value("quotas", Store::Json::object()), settings.quotas);
    } catch (const Store::Json::exception&) {
        // No detail is printed here; Parse follows with its general message.
        return false;
    }
    return true;
}

std::optional<Settings> ServerOptions::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Zelbar game backend."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("listen"), QStringLiteral("Address and port (default 127.0.0.1:5001)."),
         QStringLiteral("HOST:PORT")},
        {QStringLiteral("data"), QStringLiteral("Data folder (default ./data)."),
         QStringLiteral("DIR")},
        {QStringLiteral("config"), QStringLiteral("JSON settings file."), QStringLiteral("FILE")},
        {QStringLiteral("store"),
         QStringLiteral("Document store: postgresql://... (default: SQLite in the data folder)."),
         QStringLiteral("URL")},
        {QStringLiteral("log-level"), QStringLiteral("debug, info, warning or error."),
         QStringLiteral("LEVEL")},
    });
    // parse() returns on errors where process() would end the program, so the caller decides what
    // follows a bad command line.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Prints the help and exits the process, so nothing below runs.
        parser.showHelp(0);
    }
    Settings settings;
    // ReadConfigFile does not touch the listen address, data folder or log level, so these can be
    // set before the file is read.
    if (parser.isSet(QStringLiteral("listen")) &&
        !ParseListen(parser.value(QStringLiteral("listen")), settings)) {
        std::fprintf(stderr, "--listen needs HOST:PORT\n");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("data"))) {
        settings.dataDirectory = parser.value(QStringLiteral("data"));
    }
    if (parser.isSet(QStringLiteral("log-level"))) {
        settings.logLevel = parser.value(QStringLiteral("log-level"));
    }
    if (parser.isSet(QStringLiteral("config")) &&
        !ReadConfigFile(parser.value(QStringLiteral("config")), settings)) {
        std::fprintf(stderr, "cannot read the settings file\n");
        return std::nullopt;
    }
    // The command line wins over the settings file.
    if (parser.isSet(QStringLiteral("store"))) {
        settings.store = parser.value(QStringLiteral("store"));
    }
    // Comes after --data and the file, since it depends on both: with --data /srv/z and no storage
    // member, the folder becomes /srv/z/storage.
    if (settings.storageDirectory.isEmpty()) {
        settings.storageDirectory =
            QDir(settings.dataDirectory).filePath(QStringLiteral("storage"));
    }
    return settings;
}

}  // namespace Zelbar::Backend::Server
