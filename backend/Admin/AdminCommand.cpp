/*
 * Parses the command line of the admin tool, opens the store and runs one command on it. Run
 * handles the configuration, seed and message commands itself and passes the others on: document
 * commands to DocumentCommands, game commands to GameAdmin, news and sponsors to RunContent. The
 * exit code is 0 on success and 2 for a command line that cannot be used. Unreadable files and bad
 * JSON raise exceptions instead, which are not caught here.
 */
#include "Admin/AdminCommand.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <stdexcept>

#include "Admin/DocumentCommands.h"
#include "Admin/GameAdmin.h"
#include "Admin/NewsItems.h"
#include "Admin/SeedDefaults.h"
#include "Common/JsonInput.h"
#include "Push/PushService.h"
#include "Server/RemoteConfig.h"
#include "Server/StoreBackend.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Admin {

namespace {
constexpr const char* Usage =
    "set-config KEY VALUE | show-config | seed | add-news KIND ITEM_JSON [PICTURE] | "
    "list-news KIND | set-sponsors FILE | send-message PLAYER_ID MESSAGE_JSON | "
    "get-document COLLECTION ID | put-document COLLECTION ID JSON | delete-document COLLECTION ID"
    " | GAME_COMMAND   (KIND: updates or notices)";

// The first argument is the JSON text itself, or the name of a file holding it when isFile is
// true. A true result from Normalise means the values were refused, so it throws just as a
// non-object does.
Store::Json ReadJson(const QString& textOrFile, bool isFile) {
    QByteArray text = textOrFile.toUtf8();
    if (isFile) {
        QFile file(textOrFile);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read " + textOrFile.toStdString());
        }
        text = file.readAll();
    }
    auto json = Common::JsonInput::ParseOrDiscarded(text.toStdString());
    if (!json.is_object() ||
        Store::DocumentValues::Normalise(json, QDateTime::currentDateTimeUtc())) {
        throw std::runtime_error("expected a JSON object");
    }
    return json;
}
}  // namespace

int AdminCommand::RunContent(Store::DocumentStore& store, const QString& storage,
                             const QStringList& words) {
    NewsItems news(store, storage);
    // Read before the word count is checked, hence the fallback to an empty string, which IsKind
    // rejects. words[0] needs no such guard because Run has already turned away an empty list.
    const auto kind = words.size() > 1 ? words[1].toStdString() : std::string();
    if (words[0] == u"add-news" && (words.size() == 3 || words.size() == 4) &&
        NewsItems::IsKind(kind)) {
        // With only three words, value(3) yields an empty string, which Add takes to mean that
        // there is no picture.
        const auto id = news.Add(kind, ReadJson(words[2], false), words.value(3));
        std::printf("%s\n", id.c_str());
    } else if (words[0] == u"list-news" && words.size() == 2 && NewsItems::IsKind(kind)) {
        std::printf("%s\n", news.List(kind).dump(2).c_str());
    } else if (words[0] == u"set-sponsors" && words.size() == 2) {
        // The collection holds its data in one document with a fixed id, the same key SeedDefaults
        // checks before writing its empty lists.
        store.Set({"sponsors", "sponsors"}, ReadJson(words[1], true), Store::Unguarded());
    } else {
        std::fprintf(stderr, "usage: %s\n", Usage);
        return 2;
    }
    return 0;
}

int AdminCommand::Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data folder."), QStringLiteral("DIR"),
                      QStringLiteral("data")});
    parser.addOption({QStringLiteral("storage"),
                      QStringLiteral("Storage folder (default DIR/storage)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("store"),
                      QStringLiteral("The servers' store: postgresql://... (default: SQLite in "
                                     "the data folder)."),
                      QStringLiteral("URL")});
    parser.addPositionalArgument(QStringLiteral("command"), QString::fromLatin1(Usage));
    // parse() reports a bad option through its result, whereas process() would end the program
    // itself.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    const auto words = parser.positionalArguments();
    const QDir data(parser.value(QStringLiteral("data")));
    // The words are tested first, so a call without a command creates no folder. mkpath also
    // succeeds when the folder already exists.
    if (words.isEmpty() || !QDir().mkpath(data.path())) {
        std::fprintf(stderr,
                     "usage: zelbar-backend admin [--data DIR] [--store URL] [--storage DIR] %s\n",
                     Usage);
        return 2;
    }
    // Owns the store for the rest of the function; store and config below refer to it and must not
    // outlive it.
    const auto opened =
        Server::StoreBackend::OpenForAdmin(parser.value(QStringLiteral("store")), data.path());
    auto& store = *opened;
    Server::RemoteConfig config(store);
    if (words[0] == u"set-config" && words.size() == 3) {
        config.Set(words[1].toStdString(), words[2].toStdString());
    } else if (words[0] == u"show-config" && words.size() == 1) {
        std::printf("%s\n", config.All().dump(2).c_str());
    } else if (words[0] == u"seed" && words.size() == 1) {
        SeedDefaults::Apply(store);
    } else if (words[0] == u"send-message" && words.size() == 3) {
        // Delivered by the running server, which watches the outbox.
        const auto id = store.Add(
            Push::PushService::OutboxCollection,
            {{"playerId", words[1].toStdString()}, {"message", ReadJson(words[2], false)}},
            Store::Unguarded());
        std::printf("%s\n", id.c_str());
    } else if (words[0].endsWith(u"-document")) {
        // The suffix only picks the handler. DocumentCommands compares the full name and the word
        // count, and prints its own usage text for something like "copy-document".
        return DocumentCommands::Run(store, words);
    } else if (GameAdmin::Handles(words[0])) {
        return GameAdmin::Run(store, words);
    } else if (words[0].endsWith(u"-news") || words[0] == u"set-sponsors") {
        // Without --storage the folder follows --data: "--data /srv/x" gives /srv/x/storage.
        const auto storage = parser.isSet(QStringLiteral("storage"))
                                 ? parser.value(QStringLiteral("storage"))
                                 : data.filePath(QStringLiteral("storage"));
        return RunContent(store, storage, words);
    } else {
        std::fprintf(stderr, "unknown admin command\n");
        return 2;
    }
    return 0;
}

}  // namespace Zelbar::Backend::Admin
