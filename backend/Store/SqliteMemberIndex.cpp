/*
 * Maintains a side table that maps declared members' values to document ids, and turns a query's
 * filters into SQL that uses it. Declare records a pattern and indexes the documents already
 * present; from then on OnWrite replaces a document's entries at each write. Restriction reads the
 * same patterns to pick usable filters and puts the rarest value first. The patterns live both in
 * the database and in _patterns, which is loaded at construction and extended by Declare. Writes
 * to the index belong in the caller's transaction, so that entries and documents cannot drift
 * apart.
 */
#include "Store/SqliteMemberIndex.h"

#include <QSqlError>
#include <algorithm>

#include "Common/JsonInput.h"

namespace Zelbar::Backend::Store {

namespace {
// The same limits as in SqliteDocumentStore.cpp. Lower ones here would make Declare skip documents
// the store can read, and queries would then miss them.
constexpr Common::JsonLimits StoredDocumentLimits{256, 10'000'000};

void Run(QSqlQuery& query, const QString& what) {
    if (!query.exec()) {
        throw StoreError("internal", (what + ": " + query.lastError().text()).toStdString());
    }
}

QSqlQuery Prepared(QSqlDatabase& database, const QString& text) {
    QSqlQuery query(database);
    if (!query.prepare(text)) {
        throw StoreError("internal", ("prepare: " + query.lastError().text()).toStdString());
    }
    return query;
}

// The indexed form of a value, typed so that the string "true" and true stay apart; bytes, so
// that SQLite's text conversion cannot alter them. Other values are not indexed.
std::optional<QByteArray> KeyOf(const Json& value) {
    // The first byte holds the type: the string "true" becomes "strue", the boolean true "b1".
    // Writing and querying both go through this function, so the two forms agree.
    if (value.is_string()) {
        return "s" + QByteArray::fromStdString(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? QByteArray("b1") : QByteArray("b0");
    }
    return std::nullopt;
}

// Walks the path from segment at and gathers the keys of the values at its end. With the path
// players, "", name, the document {"players":{"a":{"name":"x"},"b":{"name":"y"}}} gives "sx" and
// "sy".
void Collect(const Json& node, const std::vector<std::string>& path, std::size_t at,
             std::vector<QByteArray>& keys) {
    if (at == path.size()) {
        if (auto key = KeyOf(node)) {
            keys.push_back(std::move(*key));
        }
        return;
    }
    // The path goes on but the node has no members; arrays end the walk here too, so nothing
    // inside them is indexed.
    if (!node.is_object()) {
        return;
    }
    // An empty segment visits all members, so one document can yield several keys, and the same
    // key more than once.
    if (path[at].empty()) {
        for (const auto& child : node) {
            Collect(child, path, at + 1, keys);
        }
    } else if (const auto child = node.find(path[at]); child != node.end()) {
        Collect(*child, path, at + 1, keys);
    }
}
}  // namespace

SqliteMemberIndex::SqliteMemberIndex(QSqlDatabase& database) : _database(database) {
    // The primary key of member_index begins with collection, pattern and value, which makes
    // finding ids by value a range read. The second index serves _clear, which knows the document
    // but not its values. UNIQUE on the patterns lets Declare tell a new one from a known one.
    for (const auto* statement :
         {"CREATE TABLE IF NOT EXISTS member_index_patterns (pattern INTEGER PRIMARY KEY, "
          "collection TEXT NOT NULL, path TEXT NOT NULL, UNIQUE (collection, path))",
          "CREATE TABLE IF NOT EXISTS member_index (collection TEXT NOT NULL, "
          "pattern INTEGER NOT NULL, value BLOB NOT NULL, id TEXT NOT NULL, "
          "PRIMARY KEY (collection, pattern, value, id)) WITHOUT ROWID",
          "CREATE INDEX IF NOT EXISTS member_index_documents ON member_index (collection, id)"}) {
        QSqlQuery query(_database);
        if (!query.exec(QString::fromLatin1(statement))) {
            throw StoreError("internal",
                             ("member index: " + query.lastError().text()).toStdString());
        }
    }
    _clear = Prepared(_database, QStringLiteral("DELETE FROM member_index WHERE collection = ? "
                                                "AND id = ?"));
    // The inner LIMIT stops the scan at 100 entries, so counting a very common value costs no more
    // than counting one with 100.
    _count = Prepared(_database, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM member_index "
                                                "WHERE collection = ? AND pattern = ? AND "
                                                "value = ? LIMIT 100)"));
    // IGNORE covers a value that occurs twice under an empty segment: the document needs just one
    // entry for it.
    _insert = Prepared(_database, QStringLiteral("INSERT OR IGNORE INTO member_index "
                                                 "(collection, pattern, value, id) VALUES "
                                                 "(?, ?, ?, ?)"));
    LoadPatterns();
}

// Lets go of the statements while the connection is still open; the store destroys this object
// before it closes the database.
SqliteMemberIndex::~SqliteMemberIndex() {
    _clear = QSqlQuery();
    _insert = QSqlQuery();
    _count = QSqlQuery();
}

void SqliteMemberIndex::LoadPatterns() {
    _patterns.clear();
    QSqlQuery query(_database);
    query.prepare(QStringLiteral("SELECT pattern, collection, path FROM member_index_patterns"));
    Run(query, QStringLiteral("read the member index"));
    while (query.next()) {
        const auto path =
            Common::JsonInput::ParseOrDiscarded(query.value(2).toString().toStdString());
        // A row whose path is not a JSON array gives no usable pattern and is passed over instead
        // of failing the start.
        if (!path.is_array()) {
            continue;
        }
        Pattern pattern{query.value(0).toLongLong(), {}};
        for (const auto& segment : path) {
            pattern.path.push_back(segment.is_string() ? segment.get<std::string>() : "");
        }
        _patterns[query.value(1).toString().toStdString()].push_back(std::move(pattern));
    }
}

// May be called again with the same path: the insert is then ignored, no row is affected, and the
// documents are not read again.
void SqliteMemberIndex::Declare(const std::string& collection,
                                const std::vector<std::string>& path) {
    auto add = Prepared(_database, QStringLiteral("INSERT OR IGNORE INTO member_index_patterns "
                                                  "(collection, path) VALUES (?, ?)"));
    add.addBindValue(QString::fromStdString(collection));
    add.addBindValue(QString::fromStdString(Json(path).dump()));
    Run(add, QStringLiteral("declare an indexed member"));
    if (add.numRowsAffected() != 1) {
        return;
    }
    // The pattern's number is the row id SQLite has just given it, since the column is an INTEGER
    // PRIMARY KEY.
    const Pattern pattern{add.lastInsertId().toLongLong(), path};
    auto documents = Prepared(_database, QStringLiteral("SELECT id, CAST(body AS BLOB) FROM "
                                                        "documents WHERE collection = ?"));
    documents.addBindValue(QString::fromStdString(collection));
    Run(documents, QStringLiteral("index present documents"));
    // The loop inserts into member_index while it reads documents; being another table, that does
    // not disturb the rows still to come.
    while (documents.next()) {
        const auto bytes = documents.value(1).toByteArray();
        try {
            const auto data = Common::JsonInput::Parse(
                std::string_view(bytes.constData(), bytes.size()), StoredDocumentLimits);
            Insert({collection, documents.value(0).toString().toStdString()}, pattern, data);
        } catch (const Common::JsonInputError&) {
            // An unreadable document matches no query; reading it fails as it did before.
        }
    }
    // Added last, so Restriction does not use the pattern before all present documents are
    // indexed. If a step above throws, the caller's rollback removes the row and memory has no
    // trace of it either.
    _patterns[collection].push_back(pattern);
}

void SqliteMemberIndex::Insert(const DocumentKey& key, const Pattern& pattern, const Json& data) {
    std::vector<QByteArray> keys;
    Collect(data, pattern.path, 0, keys);
    for (const auto& value : keys) {
        _insert.bindValue(0, QString::fromStdString(key.collection));
        _insert.bindValue(1, pattern.number);
        _insert.bindValue(2, value);
        _insert.bindValue(3, QString::fromStdString(key.id));
        Run(_insert, QStringLiteral("index a member"));
    }
}

// Removes all of the document's entries before adding the new ones, because the old values are not
// known here. A member changed from "x" to "y" would otherwise still be found under "x". For a
// deleted document it stops after the removal.
void SqliteMemberIndex::OnWrite(const DocumentKey& key, const std::optional<Json>& data) {
    const auto patterns = _patterns.find(key.collection);
    if (patterns == _patterns.end()) {
        return;
    }
    _clear.bindValue(0, QString::fromStdString(key.collection));
    _clear.bindValue(1, QString::fromStdString(key.id));
    Run(_clear, QStringLiteral("unindex a document"));
    if (!data) {
        return;
    }
    for (const auto& pattern : patterns->second) {
        Insert(key, pattern, *data);
    }
}

// A pattern fits a field of the same length whose segments are equal wherever the pattern's are
// not empty: players, "", name fits players, a, name but not players, a. Such a pattern also finds
// documents where another player has the value; the evaluator drops those.
bool SqliteMemberIndex::Fits(const Pattern& pattern, const std::vector<std::string>& field) {
    if (pattern.path.size() != field.size()) {
        return false;
    }
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (!pattern.path[i].empty() && pattern.path[i] != field[i]) {
            return false;
        }
    }
    return true;
}

// Returns an empty string when no filter can use the index, and the query then reads the whole
// collection. Values are appended in the order of the placeholders and must be bound in that
// order.
QString SqliteMemberIndex::Restriction(const DocumentQuery& query, QVariantList& values) const {
    const auto patterns = _patterns.find(query.collection);
    if (patterns == _patterns.end()) {
        return {};
    }
    struct Entry {
        qint64 pattern;
        QByteArray value;
        qint64 seen;  // entries found, counted up to a bound
    };
    std::vector<Entry> entries;
    for (const auto& filter : query.filters) {
        const auto key = KeyOf(filter.value);
        const auto pattern = std::find_if(patterns->second.begin(), patterns->second.end(),
                                          [&](const Pattern& p) { return Fits(p, filter.field); });
        // A filter on a number, null, array or object has no key, and one on an undeclared member
        // has no pattern. Both are left to the evaluator, which costs time but loses no result.
        if (key && pattern != patterns->second.end()) {
            entries.push_back(
                {pattern->number, *key, Count(query.collection, pattern->number, *key)});
        }
    }
    if (entries.empty()) {
        return {};
    }
    // The rarest value leads; the others are looked up per document it finds. Led by a common
    // one ("type" = "room"), the query would read the whole collection's entries again.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.seen < b.seen; });
    const auto collection = QString::fromStdString(query.collection);
    QString clauses = QStringLiteral(
        " AND id IN (SELECT id FROM member_index WHERE collection = ? AND pattern = ? AND "
        "value = ?)");
    values << collection << entries.front().pattern << entries.front().value;
    // With ids from the first clause, each of these gives all four columns of the primary key, so
    // it is a single lookup per document. For counts of 100, 1 and 40, the value seen once leads
    // and the other two are checked here.
    for (auto entry = entries.begin() + 1; entry != entries.end(); ++entry) {
        clauses += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM member_index AS m WHERE m.collection = ? AND "
            "m.pattern = ? AND m.value = ? AND m.id = documents.id)");
        values << collection << entry->pattern << entry->value;
    }
    return clauses;
}

// A result of 100 means 100 or more, so two common values may tie whatever their true counts; the
// order matters for speed, not for correctness.
qint64 SqliteMemberIndex::Count(const std::string& collection, qint64 pattern,
                                const QByteArray& value) const {
    _count.bindValue(0, QString::fromStdString(collection));
    _count.bindValue(1, pattern);
    _count.bindValue(2, value);
    Run(_count, QStringLiteral("count indexed members"));
    const qint64 seen = _count.next() ? _count.value(0).toLongLong() : 0;
    // Resets the shared statement after its single row, so that it holds no read open while the
    // query itself runs.
    _count.finish();
    return seen;
}

}  // namespace Zelbar::Backend::Store
