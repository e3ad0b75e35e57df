/*
 * Stores JSON documents as rows of one SQLite table and tells an observer of each committed
 * change. A write opens a batch if none is open, runs in its own savepoint and queues its change;
 * Flush, called by the timer or directly, commits the batch, numbers and hands out the queued
 * changes, then answers the callbacks left with WhenDurable. Reads use the same connection, so
 * they already see writes of the open batch that may still fail to commit. Writes logged by
 * another process come in through PollExternalChanges, which shares the sequence counter with
 * Flush. The prepared statements are shared members, so a read that stops early has to finish its
 * statement.
 */
#include "Store/SqliteDocumentStore.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "Common/JsonInput.h"
#include "Store/DocumentIds.h"
#include "Store/QueryEvaluator.h"

namespace Zelbar::Backend::Store {

namespace {
// Far above what a client may write; only a damaged or hand-edited store reaches them.
constexpr Common::JsonLimits StoredDocumentLimits{256, 10'000'000};

[[noreturn]] void Fail(const QString& what, const QSqlError& error) {
    throw StoreError("internal", (what + ": " + error.text()).toStdString());
}

// SQLite compiles the text here, so the tables it names must exist by now; the constructor
// therefore creates them before it prepares its statements.
QSqlQuery Prepare(QSqlDatabase& database, const QString& text) {
    QSqlQuery query(database);
    if (!query.prepare(text)) {
        Fail(QStringLiteral("prepare"), query.lastError());
    }
    return query;
}

// Runs a statement prepared once; binding afresh each time.
template <typename... Values>
void RunPrepared(QSqlQuery& query, const Values&... values) {
    // Qt counts placeholders from 0, and the comma fold runs left to right, so the values must be
    // passed in the order of the question marks.
    int position = 0;
    (query.bindValue(position++, values), ...);
    if (!query.exec()) {
        Fail(QStringLiteral("query"), query.lastError());
    }
}

// The body is read as bytes: SQLite's own text conversion would turn U+FFFE and U+FFFF into
// U+FFFD.
Json ReadBody(const QVariant& body) {
    // Owns the buffer that the string_view below points into, so it has to live until Parse
    // returns.
    const auto bytes = body.toByteArray();
    try {
        return Common::JsonInput::Parse(std::string_view(bytes.constData(), bytes.size()),
                                        StoredDocumentLimits);
    } catch (const Common::JsonInputError& error) {
        // Turned into a StoreError so that a damaged row reaches callers in the same form as a
        // failed query.
        throw StoreError("internal",
                         std::string("a stored document is unreadable: ") + error.what());
    }
}

void Run(QSqlQuery& query) {
    if (!query.exec()) {
        Fail(QStringLiteral("query"), query.lastError());
    }
}
}  // namespace

SqliteDocumentStore::SqliteDocumentStore(const QString& databaseFile)
    : _connectionName(QUuid::createUuid().toString()),
      _database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connectionName)) {
    _database.setDatabaseName(databaseFile);
    // Read by Qt when the connection opens, so it must be set before that. A statement that meets
    // another connection's lock then retries for up to 5 seconds instead of failing at once.
    _database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!_database.open()) {
        Fail(QStringLiteral("open ") + databaseFile, _database.lastError());
    }
    Execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    // Turns off the checkpoint inside commits. From here on the log is copied back by
    // _checkpointer alone; without it the WAL file would keep growing.
    Execute(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    // SQLite's default page cache (2 MB) is far smaller than the documents of a few thousand
    // live matches: every read went to the kernel.
    Execute(QStringLiteral("PRAGMA cache_size=-65536"));
    // Fires once per batch; EnsureBatch starts it again for the next one.
    _flushTimer.setSingleShot(true);
    // A batch stays open a moment for the writes right behind it: under load each commit (its
    // write-ahead log frames and its sync) then serves several writes instead of one or two.
    _flushTimer.setTimerType(Qt::PreciseTimer);
    _flushTimer.setInterval(GroupCommitWindow);
    _flushTimer.callOnTimeout([this] { Flush(); });
    // WITHOUT ROWID stores the rows in primary key order, so a collection's documents lie
    // together, sorted by id as Query wants them.
    Execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, "
                       "id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (collection, id)) "
                       "WITHOUT ROWID"));
    // AUTOINCREMENT keeps numbers from being reused after PollExternalChanges has emptied the
    // table. Otherwise new entries could start at 1 again, below _externalSeen, and would not be
    // found.
    Execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS external_changes (seq INTEGER PRIMARY KEY "
                       "AUTOINCREMENT, collection TEXT NOT NULL, id TEXT NOT NULL)"));
    // Entries already in the log describe state that this store reads from the file anyway, so
    // they are not reported as changes.
    _externalSeen = LastLoggedChange();
    _checkpointer = std::make_unique<SqliteCheckpointer>(databaseFile, std::chrono::seconds(1));
    // Prepared once: parsing the SQL again for every write was a good part of a write's cost.
    _select = Prepare(
        _database, QStringLiteral("SELECT CAST(body AS BLOB) FROM documents WHERE collection = ? "
                                  "AND id = ?"));
    // The text is bound as bytes and cast in SQL, the counterpart of the cast in _select, so it
    // passes through no conversion to QString on the way in or out.
    _upsert =
        Prepare(_database, QStringLiteral("INSERT OR REPLACE INTO documents "
                                          "(collection, id, body) VALUES (?, ?, CAST(? AS TEXT))"));
    _remove =
        Prepare(_database, QStringLiteral("DELETE FROM documents WHERE collection = ? AND id = ?"));
    // One fixed name is enough, since Transaction releases its savepoint on both of its paths.
    _savepoint = Prepare(_database, QStringLiteral("SAVEPOINT write"));
    _release = Prepare(_database, QStringLiteral("RELEASE write"));
    _rollbackTo = Prepare(_database, QStringLiteral("ROLLBACK TO write"));
    _logChange = Prepare(_database, QStringLiteral("INSERT INTO external_changes (collection, id) "
                                                   "VALUES (?, ?)"));
    _memberIndex = std::make_unique<SqliteMemberIndex>(_database);
}

// MAX over an empty table gives NULL, which COALESCE turns into 0, below the first number SQLite
// hands out. An aggregate yields one row even then, so a missing row means the read failed.
qint64 SqliteDocumentStore::LastLoggedChange() {
    QSqlQuery query(_database);
    if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM external_changes")) ||
        !query.next()) {
        Fail(QStringLiteral("read the change log"), query.lastError());
    }
    return query.value(0).toLongLong();
}

void SqliteDocumentStore::PollExternalChanges() {
    // Our own uncommitted writes must not be reported as committed state.
    Flush();
    QSqlQuery query(_database);
    query.prepare(
        QStringLiteral("SELECT seq, collection, id FROM external_changes WHERE seq > ? "
                       "ORDER BY seq"));
    query.addBindValue(_externalSeen);
    Run(query);
    std::vector<DocumentKey> keys;
    while (query.next()) {
        // The rows come in ascending order, so this ends at the highest number read. The prune
        // below stops there and leaves later entries for the next poll.
        _externalSeen = query.value(0).toLongLong();
        keys.push_back(
            {query.value(1).toString().toStdString(), query.value(2).toString().toStdString()});
    }
    query.finish();
    if (keys.empty()) {
        return;
    }
    QSqlQuery prune(_database);
    prune.prepare(QStringLiteral("DELETE FROM external_changes WHERE seq <= ?"));
    prune.addBindValue(_externalSeen);
    Run(prune);
    // The current state, not the logged one: a listener must never step back behind a commit
    // it has already seen.
    for (const auto& key : keys) {
        // A key logged twice is reported twice with the same state: with entries 5 (set) and 6
        // (delete) for one key, both reports carry no data.
        auto data = Get(key);
        auto text = std::make_shared<const std::string>(DocumentChange::TextOf(data));
        if (_observer) {
            _observer(DocumentChange{key, std::move(data), ++_sequence, std::move(text)});
        }
    }
}

// Commits the open batch first, which still calls the observer and the waiters, so whatever they
// use must be alive. Qt wants every query and every handle of a connection gone before
// removeDatabase, hence the emptied statements, the index with its own statements, and the emptied
// _database.
SqliteDocumentStore::~SqliteDocumentStore() {
    Flush();
    _checkpointer.reset();
    for (auto* query :
         {&_select, &_upsert, &_remove, &_savepoint, &_release, &_rollbackTo, &_logChange}) {
        *query = QSqlQuery();
    }
    _memberIndex.reset();
    _database.close();
    _database = QSqlDatabase();
    QSqlDatabase::removeDatabase(_connectionName);
}

void SqliteDocumentStore::Execute(const QString& statement) {
    QSqlQuery query(_database);
    if (!query.exec(statement)) {
        Fail(statement, query.lastError());
    }
}

void SqliteDocumentStore::EnsureBatch() {
    if (!_inBatch) {
        // Takes the write lock at once, where the busy timeout applies. A transaction that began
        // with a read could be refused the lock later without any wait, if another process had
        // written meanwhile.
        Execute(QStringLiteral("BEGIN IMMEDIATE"));
        _inBatch = true;
        // Started by the batch's first write and not restarted by later ones, so a steady stream
        // of writes cannot keep putting off the commit.
        _flushTimer.start();
    }
}

// The result of body is kept across the release, so body has to return a value. An exception
// undoes this write alone and goes on to the caller; the batch and its earlier writes stay.
template <typename Body>
auto SqliteDocumentStore::Transaction(Body&& body) {
    // Must come before the savepoint: outside a transaction SAVEPOINT would start one itself, and
    // its RELEASE would commit each write singly.
    EnsureBatch();
    RunPrepared(_savepoint);
    try {
        auto result = body();
        RunPrepared(_release);
        return result;
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it still has to be
        // released.
        RunPrepared(_rollbackTo);
        RunPrepared(_release);
        throw;
    }
}

void SqliteDocumentStore::Flush() {
    if (!_inBatch) {
        return;
    }
    // Cleared before the callbacks below run, so that a write made by one of them opens a new
    // batch.
    _inBatch = false;
    _flushTimer.stop();
    QSqlQuery commit(_database);
    const bool committed = commit.exec(QStringLiteral("COMMIT"));
    if (!committed) {
        qWarning().noquote() << "commit failed:" << commit.lastError().text();
        QSqlQuery rollback(_database);
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
        // result is ignored because SQLite may already have rolled back by itself.
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    // Taken out of the members first: a callback that writes adds to those lists, which would
    // upset a loop running over them.
    auto changes = std::move(_pendingChanges);
    auto waiters = std::move(_waiters);
    _pendingChanges.clear();
    _waiters.clear();
    // Changes of a failed batch are dropped without using up sequence numbers. The observer hears
    // of a commit before the waiters do.
    if (committed && _observer) {
        for (auto& change : changes) {
            change.sequence = ++_sequence;
            _observer(change);
        }
    }
    for (const auto& waiter : waiters) {
        waiter(committed);
    }
}

// With no batch open there is nothing left to commit, so the callback runs at once, before this
// returns. Otherwise it waits for Flush and gets false if the commit fails.
void SqliteDocumentStore::WhenDurable(std::function<void(bool committed)> then) {
    if (_inBatch) {
        _waiters.push_back(std::move(then));
    } else {
        then(true);
    }
}

std::optional<Json> SqliteDocumentStore::Get(const DocumentKey& key) {
    RunPrepared(_select, QString::fromStdString(key.collection), QString::fromStdString(key.id));
    std::optional<Json> document;
    if (_select.next()) {
        document = ReadBody(_select.value(0));
    }
    // One row at most was fetched, so the statement has not run to its end; left so, it would hold
    // its read snapshot open.
    _select.finish();
    return document;
}

std::vector<StoredDocument> SqliteDocumentStore::Query(const DocumentQuery& documentQuery) {
    // The collection is the first placeholder; Restriction appends its values behind it in the
    // order of its clauses.
    QVariantList values{QString::fromStdString(documentQuery.collection)};
    const auto restriction = _memberIndex->Restriction(documentQuery, values);
    auto query = Prepare(_database, QStringLiteral("SELECT id, CAST(body AS BLOB) FROM documents "
                                                   "WHERE collection = ?") +
                                        restriction + QStringLiteral(" ORDER BY id"));
    for (const auto& value : values) {
        query.addBindValue(value);
    }
    Run(query);
    std::vector<StoredDocument> documents;
    while (query.next()) {
        documents.push_back({query.value(0).toString().toStdString(), ReadBody(query.value(1))});
    }
    // The SQL narrows by indexed members alone and may return too much, so the filters are applied
    // again here to the parsed documents.
    return QueryEvaluator::Evaluate(documentQuery, std::move(documents));
}

// Must run inside Transaction: document, index entries and log row then stand or fall together.
// The text is built once and shared with the change.
std::shared_ptr<const std::string> SqliteDocumentStore::Write(const DocumentKey& key,
                                                              const std::optional<Json>& data) {
    const auto collection = QString::fromStdString(key.collection);
    const auto id = QString::fromStdString(key.id);
    auto text = std::make_shared<const std::string>(DocumentChange::TextOf(data));
    if (data) {
        RunPrepared(_upsert, collection, id, QByteArray::fromStdString(*text));
    } else {
        RunPrepared(_remove, collection, id);
    }
    _memberIndex->OnWrite(key, data);
    if (_logChanges) {
        RunPrepared(_logChange, collection, id);
    }
    return text;
}

void SqliteDocumentStore::DeclareQueriedMember(const std::string& collection,
                                               const std::vector<std::string>& path) {
    Transaction([&] {
        _memberIndex->Declare(collection, path);
        return 0;
    });
}

// The guard sees the stored and the new document inside the savepoint and refuses by throwing.
// Publish comes after, so a refused write queues no change.
void SqliteDocumentStore::Set(const DocumentKey& key, const Json& data, const WriteGuard& guard) {
    auto text = Transaction([&] {
        guard(Get(key), data);
        return Write(key, data);
    });
    Publish(key, data, std::move(text));
}

std::string SqliteDocumentStore::Add(const std::string& collection, const Json& data,
                                     const WriteGuard& guard) {
    auto [key, text] = Transaction([&] {
        DocumentKey candidate{collection, DocumentIds::NewId()};
        // Draws again while the id is taken, as the upsert would silently replace the document
        // already there.
        while (Get(candidate)) {
            candidate.id = DocumentIds::NewId();
        }
        guard(std::nullopt, data);
        return std::pair(candidate, Write(candidate, data));
    });
    Publish(key, data, std::move(text));
    return key.id;
}

Json SqliteDocumentStore::Update(const DocumentKey& key, const std::vector<FieldUpdate>& updates,
                                 const WriteGuard& guard) {
    auto [after, text] = Transaction([&] {
        Json document = UpdatedDocument(key, Get(key), updates, guard);
        auto written = Write(key, document);
        return std::pair(std::move(document), std::move(written));
    });
    Publish(key, after, std::move(text));
    return after;
}

void SqliteDocumentStore::Delete(const DocumentKey& key, const WriteGuard& guard) {
    auto text = Transaction([&] {
        auto before = Get(key);
        guard(before, std::nullopt);
        // A missing document still goes through the guard, but nothing is written, and the null
        // text keeps a change from being published.
        return before ? Write(key, std::nullopt) : nullptr;
    });
    if (text) {
        Publish(key, std::nullopt, std::move(text));
    }
}

void SqliteDocumentStore::SetChangeObserver(ChangeObserver observer) {
    _observer = std::move(observer);
}

// Queues the change with 0 in place of its number, which Flush sets once the commit has succeeded.
void SqliteDocumentStore::Publish(const DocumentKey& key, const std::optional<Json>& data,
                                  std::shared_ptr<const std::string> text) {
    _pendingChanges.push_back(DocumentChange{key, data, 0, std::move(text)});
}

}  // namespace Zelbar::Backend::Store
