/*
 * Reads, writes or deletes a single document named on the command line. Run first matches the
 * command with its exact word count, then checks the collection and id, and only then touches the
 * store. Usage errors, invalid paths and unusable JSON all return 2.
 */
#include "Admin/DocumentCommands.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>

#include "Common/JsonInput.h"
#include "Store/DocumentPath.h"
#include "Store/DocumentStore.h"
#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Admin {

namespace {
// "@a.json" reads the file a.json; other arguments are parsed as JSON text. The two cannot be
// confused, since a JSON object never starts with "@". An unreadable file and a text that is no
// object both give nullopt.
std::optional<Store::Json> ReadObject(const QString& argument) {
    QByteArray text = argument.toUtf8();
    if (argument.startsWith(u'@')) {
        QFile file(argument.mid(1));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        text = file.readAll();
    }
    auto json = Common::JsonInput::ParseOrDiscarded(text.toStdString());
    if (!json.is_object() ||
        Store::DocumentValues::Normalise(json, QDateTime::currentDateTimeUtc())) {
        return std::nullopt;
    }
    return json;
}
}  // namespace

int DocumentCommands::Run(Store::DocumentStore& store, const QStringList& words) {
    const bool put = words[0] == u"put-document" && words.size() == 4;
    const bool get = words[0] == u"get-document" && words.size() == 3;
    const bool remove = words[0] == u"delete-document" && words.size() == 3;
    if (!put && !get && !remove) {
        std::fprintf(stderr,
                     "usage: get-document COLLECTION ID | put-document COLLECTION ID "
                     "JSON|@FILE | delete-document COLLECTION ID\n");
        return 2;
    }
    const Store::DocumentKey key{words[1].toStdString(), words[2].toStdString()};
    if (!Store::DocumentPath::IsValidCollection(key.collection) ||
        !Store::DocumentPath::IsValidId(key.id)) {
        std::fprintf(stderr, "invalid document path\n");
        return 2;
    }
    if (get) {
        const auto document = store.Get(key);
        // A missing document prints null and still counts as success, so scripts must look at the
        // output, not the exit code.
        std::printf("%s\n", document ? document->dump(2).c_str() : "null");
    } else if (remove) {
        store.Delete(key, Store::Unguarded());
    } else {
        const auto data = ReadObject(words[3]);
        if (!data) {
            std::fprintf(stderr, "expected a JSON object (or @FILE holding one)\n");
            return 2;
        }
        store.Set(key, *data, Store::Unguarded());
    }
    return 0;
}

}  // namespace Zelbar::Backend::Admin
