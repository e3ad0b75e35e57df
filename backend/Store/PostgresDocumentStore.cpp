#include "Store/PostgresDocumentStore.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>

#include "Store/DocumentIds.h"
#include "Store/PostgresQuery.h"

namespace Zelbar::Backend::Store {

namespace {
// Advisory lock keys of the server (first half "Zelbar" in ASCII, roughly).
constexpr const char* MigrationLock = "5a656c0001";
constexpr const char* ChangesChannel = "zelbar_changes";
constexpr int CatchUpBatch = 1000;
constexpr int RowsPerInsert = 500;
// The snapshot is the statement's own, so it tells who ran when these rows were read.
constexpr const char* CatchUpSql =
    "SELECT s.snapshot, c.seq, c.collection, c.id, c.body, c.xact::text "
    "FROM (SELECT pg_current_snapshot()::text AS snapshot) s LEFT JOIN LATERAL "
    "(SELECT seq, collection, id, body, xact FROM changes WHERE seq > $1 ORDER BY seq "
    "LIMIT 1000) c ON true ORDER BY c.seq";

// Each step runs once, in order, recorded in schema_version; a new step goes at the end.
// NOLINTBEGIN(bugprone-suspicious-missing-comma): long statements span lines
const std::vector<std::vector<std::string>> Migrations = {
    // body is the text as written (members keep their order); doc, its jsonb form, serves
    // the queries and their index.
    {"CREATE TABLE documents (collection text NOT NULL, id text NOT NULL, body text NOT NULL, "
     "doc jsonb GENERATED ALWAYS AS (body::jsonb) STORED, PRIMARY KEY (collection, id))",
     "CREATE INDEX documents_doc ON documents USING gin (doc jsonb_path_ops)",
     "CREATE TABLE changes (seq bigserial PRIMARY KEY, collection text NOT NULL, "
     "id text NOT NULL, body text, at timestamptz NOT NULL DEFAULT now())",
     "CREATE INDEX changes_at ON changes (at)",
     "CREATE TABLE secrets (name text PRIMARY KEY, value text NOT NULL)",
     "CREATE TABLE job_progress (job text PRIMARY KEY, position bigint NOT NULL)"},
    // Rows whose doc stays null cost the index nothing, and their updates, touching no
    // indexed column, can stay on their page (HOT) given the free room fillfactor leaves.
    // Writers that know nothing of it keep indexing. Without the pending list, no write has
    // to merge it into the index (0.5 s inside one UPDATE, holding up every instance waiting
    // on that writer's rows). Rewrites the table once.
    {"ALTER TABLE documents SET (fillfactor = 90)",
     "ALTER TABLE documents ADD COLUMN indexed boolean NOT NULL DEFAULT true",
     "ALTER TABLE documents DROP COLUMN doc",
     "ALTER TABLE documents ADD COLUMN doc jsonb "
     "GENERATED ALWAYS AS (CASE WHEN indexed THEN body::jsonb END) STORED",
     "CREATE INDEX documents_doc ON documents USING gin (doc jsonb_path_ops) "
     "WITH (fastupdate = off)"},
    // Each change's writer, so that a listener starting from a state read while the reader
    // is behind can tell the changes that state already shows. A default, so every writer
    // records it; the rows before keep none.
    {"ALTER TABLE changes ADD COLUMN xact xid8",
     "ALTER TABLE changes ALTER COLUMN xact SET DEFAULT pg_current_xact_id()"},
};
// NOLINTEND(bugprone-suspicious-missing-comma)

std::optional<Json> ParseBody(const PgResult& rows, int row, int column) {
    if (rows.IsNull(row, column)) {
        return std::nullopt;
    }
    return Json::parse(rows.Text(row, column));
}
}  // namespace

PostgresDocumentStore::PostgresDocumentStore(std::string connectionString)
    : _connectionString(std::move(connectionString)) {
    Connect();
    Migrate();
    AwaitEarlierWriters();
    _flushTimer.setSingleShot(true);
    _flushTimer.setInterval(0);
    _flushTimer.callOnTimeout([this] { Flush(); });
    _catchUpSoon.setSingleShot(true);
    _catchUpSoon.setInterval(0);
    _catchUpSoon.callOnTimeout([this] { PollExternalChanges(); });
    _catchUpTimer.setInterval(500);
    _catchUpTimer.callOnTimeout([this] { PollExternalChanges(); });
    _catchUpTimer.start();
    _pruneTimer.setInterval(std::chrono::minutes(1));
    _pruneTimer.callOnTimeout([this] {
        if (_inBatch || !_connection || _connection->Broken()) {
            return;
        }
        try {
            // Long enough for any instance to come back from a database restart and catch up.
            _connection->Exec("DELETE FROM changes WHERE at < now() - interval '1 hour'");
        } catch (const StoreError& e) {
            qWarning().noquote() << "cannot prune the changes:" << e.what();
        }
    });
    _pruneTimer.start();
    // A missing change whose transaction still runs: its commit NOTIFYs, a rollback does not.
    _gapTimer.setSingleShot(true);
    _gapTimer.setInterval(2);
    _gapTimer.callOnTimeout([this] {
        if (!_inBatch) {
            PollExternalChanges();
        }
    });
}

// Starts after the newest change. Changes numbered below it may still commit; waiting (a
// little) for their transactions keeps them from slipping past ChangesSince.
void PostgresDocumentStore::AwaitEarlierWriters() {
    _lastChange =
        std::stoll(_connection->Exec("SELECT COALESCE(MAX(seq), 0) FROM changes").Text(0, 0));
    // As with a gap: whoever holds a lower number is numbered below a transaction begun now.
    const auto horizon = NewestTransaction();
    const QDeadlineTimer deadline(std::chrono::seconds(5));
    while (!deadline.hasExpired() &&
           PgSnapshot::Parse(_connection->Exec("SELECT pg_current_snapshot()::text").Text(0, 0))
               .AnyRunningBelow(horizon)) {
        QThread::msleep(2);
    }
}

PostgresDocumentStore::~PostgresDocumentStore() {
    try {
        Flush();
    } catch (const std::exception& e) {
        qWarning().noquote() << "final commit failed:" << e.what();
    }
}

void PostgresDocumentStore::Connect() {
    _connection = std::make_unique<PgConnection>(_connectionString);
    // Planned once, while the change table was small, its read stayed a scan of the whole
    // table as it grew: in some runs until autovacuum first came by, a minute or more.
    _connection->PlanEachTime(CatchUpSql);
    _connection->Exec(std::string("LISTEN ") + ChangesChannel);
    _notifier = std::make_unique<QSocketNotifier>(_connection->Socket(), QSocketNotifier::Read);
    QObject::connect(_notifier.get(), &QSocketNotifier::activated, [this] { OnNotification(); });
}

void PostgresDocumentStore::Disconnect() {
    // This may run from the notifier's own signal.
    if (_notifier) {
        _notifier->setEnabled(false);  // before its socket closes
        _notifier.release()->deleteLater();
    }
    _connection.reset();
}

PgConnection& PostgresDocumentStore::Connection() {
    if (_connection && _connection->Broken()) {
        Disconnect();
    }
    if (!_connection) {
        Connect();
        qInfo() << "reconnected to the database";
    }
    return *_connection;
}

void PostgresDocumentStore::Migrate() {
    auto& db = *_connection;
    // Instances starting together must not both run a step.
    db.Exec("SELECT pg_advisory_lock(x'" + std::string(MigrationLock) + "'::bigint)");
    try {
        db.Exec("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
        const auto rows = db.Exec("SELECT COALESCE(MAX(version), 0) FROM schema_version");
        for (auto version = std::stoul(rows.Text(0, 0)); version < Migrations.size(); ++version) {
            db.Exec("BEGIN");
            for (const auto& statement : Migrations[version]) {
                db.Exec(statement);
            }
            db.Exec("INSERT INTO schema_version (version) VALUES ($1)",
                    {std::to_string(version + 1)});
            db.Exec("COMMIT");
        }
    } catch (...) {
        db.Exec("ROLLBACK");
        db.Exec("SELECT pg_advisory_unlock(x'" + std::string(MigrationLock) + "'::bigint)");
        throw;
    }
    db.Exec("SELECT pg_advisory_unlock(x'" + std::string(MigrationLock) + "'::bigint)");
}

QByteArray PostgresDocumentStore::SharedSecret(const std::string& name) {
    Flush();
    QByteArray fresh(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(fresh.data()),
                                          static_cast<qsizetype>(fresh.size() / sizeof(quint32)));
    auto& db = Connection();
    db.Exec("INSERT INTO secrets (name, value) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING",
            {name, fresh.toHex().toStdString()});
    const auto rows = db.Exec("SELECT value FROM secrets WHERE name = $1", {name});
    return QByteArray::fromHex(QByteArray::fromStdString(rows.Text(0, 0)));
}

void PostgresDocumentStore::EnsureBatch() {
    if (_inBatch) {
        return;
    }
    try {
        Connection().Exec("BEGIN");
    } catch (const StoreError&) {
        // A connection the database dropped is only noticed when used; one fresh try.
        Disconnect();
        Connection().Exec("BEGIN");
    }
    _inBatch = true;
    _batchFailed = false;
    _batchHoldsLocks = false;
    _keyLocks = 0;
    _flushTimer.start();
}

std::vector<PgResult> PostgresDocumentStore::Send(std::vector<PgConnection::Statement> statements) {
    const auto deferred = _deferred.size();
    auto all = std::exchange(_deferred, {});
    all.insert(all.end(), std::make_move_iterator(statements.begin()),
               std::make_move_iterator(statements.end()));
    try {
        auto results = _connection->Pipeline(all);
        results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(deferred));
        return results;
    } catch (const PipelineError& e) {
        if (e.Failed() < deferred) {
            // A write already reported done did not happen: nothing of the batch may commit.
            _batchFailed = true;
            throw PipelineError(e.what(), 0);
        }
        throw PipelineError(e.what(), e.Failed() - deferred, e.SqlState());
    } catch (const StoreError&) {
        _batchFailed = _batchFailed || deferred > 0;
        throw;
    }
}

// One round trip a write: the savepoint with the read (locking the row, or the key of a row
// not there yet, against other instances' writers until the commit). The write and the
// savepoint's release go out ahead of the next statements; a failure of theirs fails the batch
// at its next round trip.
template <typename Decide>
std::shared_ptr<const std::string> PostgresDocumentStore::Transaction(const DocumentKey& key,
                                                                      Decide&& decide) {
    EnsureBatch();
    if (_keyLocks >= MaxKeyLocksPerBatch) {
        // A burst of creates (rooms when thousands of players arrive at once) would otherwise
        // fill the shared lock table, which fails every instance's batch.
        Flush();
        EnsureBatch();
    }
    if (_batchFailed) {
        throw StoreError("internal", "the database connection was lost");
    }
    const std::vector<PgConnection::Statement> undo = {{"ROLLBACK TO SAVEPOINT write", {}},
                                                       {"RELEASE SAVEPOINT write", {}}};
    std::optional<std::optional<Json>> after;
    bool existed = false;
    try {
        auto rows = LockRow(key);
        while (!rows) {
            // Commit what this batch holds, then wait for the row holding nothing: a waiter
            // without locks closes no cycle, so instances never deadlock on each other.
            _deferred = undo;
            Flush();
            EnsureBatch();
            if (_batchFailed) {
                throw StoreError("internal", "the database connection was lost");
            }
            rows = LockRow(key);
        }
        _batchHoldsLocks = true;
        existed = rows->Rows() > 0;
        after = decide(rows->Rows() == 0 ? std::nullopt : ParseBody(*rows, 0, 0));
    } catch (...) {
        // This write alone fails (refused, or a deadlock); the batch goes on without it.
        if (!_batchFailed) {
            _deferred = undo;
        }
        throw;
    }
    if (!after) {
        _deferred.push_back({"RELEASE SAVEPOINT write", {}});
        return nullptr;
    }
    auto text = std::make_shared<const std::string>(DocumentChange::TextOf(*after));
    _deferred.push_back(WriteStatement(key, *after ? text.get() : nullptr, existed));
    _deferred.push_back({"RELEASE SAVEPOINT write", {}});
    return text;
}

// A row that exists is locked by reading it FOR UPDATE. One that does not exist yet has no
// row to lock, so its key is locked instead: a transaction-level advisory lock on a hash of
// (collection, id), taken only when the row is absent (advisory locks fill the database's
// shared lock table, row locks do not). Every writer of an absent key waits for the key;
// once it has it, the read (a statement of its own, with a fresh snapshot) sees what the
// previous holder committed.
std::optional<PgResult> PostgresDocumentStore::LockRow(const DocumentKey& key) {
    static const std::string Absent =
        " WHERE NOT EXISTS (SELECT FROM documents WHERE collection = $1 AND id = $2)";
    static const std::string Hash = "(hashtextextended($2, hashtextextended($1, 0)))";
    static const std::string WaitForKey = "SELECT pg_advisory_xact_lock" + Hash + Absent;
    static const std::string TryKey = "SELECT pg_try_advisory_xact_lock" + Hash + Absent;
    static const std::string Waiting =
        "SELECT body FROM documents WHERE collection = $1 AND id = $2 FOR UPDATE";
    static const std::string NotWaiting = Waiting + " NOWAIT";
    const bool wait = !_batchHoldsLocks;
    std::vector<PgConnection::Statement> statements = {{"SAVEPOINT write", {}}};
    for (;;) {
        statements.push_back({wait ? WaitForKey : TryKey, {key.collection, key.id}});
        statements.push_back({wait ? Waiting : NotWaiting, {key.collection, key.id}});
        const auto read = statements.size() - 1;
        std::vector<PgResult> results;
        try {
            results = Send(std::exchange(statements, {}));
        } catch (const PipelineError& e) {
            constexpr auto LockNotAvailable = "55P03";
            if (!wait && e.Failed() == read && e.SqlState() == LockNotAvailable) {
                return std::nullopt;
            }
            throw;
        }
        const auto& keyLock = results[read - 1];
        const bool keyLocked = keyLock.Rows() > 0 && (wait || keyLock.Text(0, 0) == "t");
        if (keyLock.Rows() > 0 && !keyLocked) {
            return std::nullopt;  // another instance is creating it
        }
        if (keyLocked || results[read].Rows() > 0) {
            _keyLocks += keyLocked ? 1 : 0;
            return std::move(results[read]);
        }
        // The row was there for the first statement and gone (deleted by a commit) for the
        // second: nothing is locked yet, so its key must be.
    }
}

PgConnection::Statement PostgresDocumentStore::WriteStatement(const DocumentKey& key,
                                                              const std::string* text,
                                                              bool existed) const {
    // The row read, or the key of a missing one, is locked until the commit: no other instance
    // can remove or insert it meanwhile (only a writer outside the store could insert it).
    const std::string indexed = _unindexed.contains(key.collection) ? "f" : "t";
    if (text && existed) {
        return {"UPDATE documents SET body = $3, indexed = $4 WHERE collection = $1 AND id = $2",
                {key.collection, key.id, *text, indexed}};
    }
    if (text) {
        return {
            "INSERT INTO documents (collection, id, body, indexed) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT (collection, id) DO UPDATE "
            "SET body = EXCLUDED.body, indexed = EXCLUDED.indexed",
            {key.collection, key.id, *text, indexed}};
    }
    return {"DELETE FROM documents WHERE collection = $1 AND id = $2", {key.collection, key.id}};
}

void PostgresDocumentStore::Flush() {
    if (!_inBatch) {
        return;
    }
    _inBatch = false;
    _flushTimer.stop();
    bool committed = false;
    std::int64_t through = 0;
    std::optional<PgResult> caughtUp;
    if (!_batchFailed) {
        auto statements = RecordChanges();
        const auto inserts = statements.size();
        statements.push_back({"COMMIT", {}});
        // Outside the transaction: a NOTIFY in it would hold the cluster-wide lock on the
        // notification queue through the commit's WAL flush, queueing every instance's
        // commits behind one another. Sent after the commit, it still comes after its rows.
        if (inserts > 0) {
            statements.push_back({std::string("NOTIFY ") + ChangesChannel, {}});
        }
        // The catch-up's first read rides along, saving a round trip.
        statements.push_back({CatchUpSql, {std::to_string(_lastChange)}});
        try {
            auto results = Send(std::move(statements));
            committed = true;
            caughtUp = std::move(results.back());
            for (std::size_t i = 0; i < inserts; ++i) {
                for (int row = 0; row < results[i].Rows(); ++row) {
                    through = std::max<std::int64_t>(through, std::stoll(results[i].Text(row, 0)));
                }
            }
        } catch (const PipelineError& e) {
            // Only the notification failed: the others find the changes at their next poll.
            committed = !_batchFailed && e.Failed() > inserts;
            qWarning().noquote() << (committed ? "cannot notify:" : "commit failed:") << e.what();
        } catch (const StoreError& e) {
            qWarning().noquote() << "commit failed:" << e.what();
        }
    }
    _deferred.clear();
    if (!committed) {
        try {
            if (!_connection->Broken()) {
                _connection->Exec("ROLLBACK");
            }
        } catch (const StoreError&) {
        }
    }
    _pendingChanges.clear();
    // The observer hears of these changes before their writers' replies go out.
    _acknowledgments.push_back({committed ? through : 0, committed, std::exchange(_waiters, {})});
    try {
        CatchUp(std::move(caughtUp));
    } catch (const StoreError& e) {
        qWarning().noquote() << "cannot read the changes:" << e.what();
        Disconnect();
        ReleaseAcknowledgments();
    }
}

std::vector<PgConnection::Statement> PostgresDocumentStore::RecordChanges() const {
    std::vector<PgConnection::Statement> statements;
    for (std::size_t first = 0; first < _pendingChanges.size(); first += RowsPerInsert) {
        const auto last = std::min(_pendingChanges.size(), first + RowsPerInsert);
        PgConnection::Statement insert{"INSERT INTO changes (collection, id, body) VALUES ", {}};
        for (auto i = first; i < last; ++i) {
            const auto& change = _pendingChanges[i];
            const auto n = insert.parameters.size();
            insert.sql += (i == first ? "($" : ", ($") + std::to_string(n + 1) + ", $" +
                          std::to_string(n + 2) + ", $" + std::to_string(n + 3) + ")";
            insert.parameters.push_back(change.key.collection);
            insert.parameters.push_back(change.key.id);
            insert.parameters.push_back(*change.text == "null" ? std::nullopt
                                                               : std::optional(*change.text));
        }
        insert.sql += " RETURNING seq";
        statements.push_back(std::move(insert));
    }
    return statements;
}

void PostgresDocumentStore::CatchUp(std::optional<PgResult> first) {
    if (!_connection || _connection->Broken()) {
        ReleaseAcknowledgments();
        return;
    }
    // The observer may set off another catch-up (by a commit): the running one reads again.
    if (_catchingUp) {
        _catchUpAgain = true;
        return;
    }
    _catchingUp = true;
    const auto done = qScopeGuard([this] { _catchingUp = false; });
    // A read made already may predate notifications that came in with its reply: kept.
    if (!first) {
        _connection->TakeNotified();
    }
    while (_connection && !_connection->Broken()) {
        _catchUpAgain = false;
        const auto parameters = PgConnection::Parameters{std::to_string(_lastChange)};
        const auto rows = first      ? std::move(*std::exchange(first, std::nullopt))
                          : _inBatch ? std::move(Send({{CatchUpSql, parameters}})[0])
                                     : _connection->Exec(CatchUpSql, parameters);
        const auto now = PgSnapshot::Parse(rows.Text(0, 0));
        for (int row = 0; row < rows.Rows() && !rows.IsNull(row, 1); ++row) {
            const auto number = std::stoll(rows.Text(row, 1));
            if (number != _lastChange + 1 && !GapClosed(now)) {
                _gapTimer.start();
                ReleaseAcknowledgments();
                return;
            }
            _gapHorizon.reset();
            _lastChange = number;
            if (_observer) {
                _observer(ChangeOf(rows, row, 1));
            }
        }
        // A notification read along with this reply may be of a commit after it.
        if (rows.Rows() < CatchUpBatch && !_connection->TakeNotified() && !_catchUpAgain) {
            break;
        }
    }
    ReleaseAcknowledgments();
    // A reply released just now may have led to a commit whose read this one could not make.
    if (_catchUpAgain) {
        _catchUpSoon.start();
    }
}

bool PostgresDocumentStore::GapClosed(const PgSnapshot& now) {
    // The missing numbers were drawn before a later one that had committed when the gap was
    // first seen, so by transactions running then. Such a transaction may be numbered above
    // every one that had ended, and a snapshot lists none of those: the gap's snapshot can
    // miss it. A transaction numbered afterwards is above all of them, so once none below it
    // runs, the numbers still missing were rolled back.
    if (!_gapHorizon) {
        if (_inBatch) {
            return false;  // the batch's own number may be older; asked again after its commit
        }
        _gapHorizon = NewestTransaction();
        return false;  // `now` predates it
    }
    return !now.AnyRunningBelow(*_gapHorizon);
}

std::uint64_t PostgresDocumentStore::NewestTransaction() {
    return std::stoull(_connection->Exec("SELECT pg_current_xact_id()::text").Text(0, 0));
}

void PostgresDocumentStore::ReleaseAcknowledgments() {
    // A reply may lead to writes and their commit; theirs wait behind, in order.
    if (_releasing) {
        return;
    }
    _releasing = true;
    while (!_acknowledgments.empty() && _acknowledgments.front().through <= _lastChange) {
        const auto next = std::move(_acknowledgments.front());
        _acknowledgments.pop_front();
        for (const auto& waiter : next.waiters) {
            waiter(next.committed);
        }
    }
    _releasing = false;
}

DocumentChange PostgresDocumentStore::ChangeOf(const PgResult& rows, int row, int first) {
    auto data = ParseBody(rows, row, first + 3);
    // The text as written: already compact.
    auto text = std::make_shared<const std::string>(
        rows.IsNull(row, first + 3) ? "null" : rows.Text(row, first + 3));
    return {{rows.Text(row, first + 1), rows.Text(row, first + 2)},
            std::move(data),
            std::stoull(rows.Text(row, first)),
            std::move(text),
            rows.IsNull(row, first + 4) ? 0 : std::stoull(rows.Text(row, first + 4))};
}

std::vector<DocumentChange> PostgresDocumentStore::ChangesSince(std::uint64_t change) {
    const auto rows = ExecRead(
        "SELECT seq, collection, id, body, xact::text FROM changes WHERE seq > $1 AND seq <= $2 "
        "ORDER BY seq",
        {std::to_string(change), std::to_string(_lastChange)});
    std::vector<DocumentChange> changes;
    changes.reserve(static_cast<std::size_t>(rows.Rows()));
    for (int row = 0; row < rows.Rows(); ++row) {
        changes.push_back(ChangeOf(rows, row, 0));
    }
    return changes;
}

void PostgresDocumentStore::OnNotification() {
    if (!_connection) {
        return;
    }
    _connection->ConsumeNotifications();
    if (_connection->Broken()) {
        // Reconnected by the next catch-up.
        _notifier->setEnabled(false);
        return;
    }
    if (_connection->TakeNotified() && !_inBatch) {
        try {
            CatchUp();
        } catch (const StoreError& e) {
            qWarning().noquote() << "cannot read the changes:" << e.what();
            Disconnect();
        }
    }
}

void PostgresDocumentStore::NoticeNotifications() {
    // libpq may have read a notification along with a reply, leaving nothing on the socket.
    if (_connection->TakeNotified()) {
        _catchUpSoon.start();
    }
}

void PostgresDocumentStore::PollExternalChanges() {
    try {
        Flush();
        Connection();
        _connection->TakeNotified();
        CatchUp();
    } catch (const StoreError& e) {
        qWarning().noquote() << "cannot read the changes:" << e.what();
        Disconnect();
    }
}

void PostgresDocumentStore::WhenDurable(std::function<void(bool committed)> then) {
    if (_inBatch) {
        _waiters.push_back(std::move(then));
    } else if (!_acknowledgments.empty()) {
        // Behind the replies still waiting for the observer, to keep their order.
        _acknowledgments.push_back({0, true, {std::move(then)}});
    } else {
        then(true);
    }
}

PgResult PostgresDocumentStore::ExecRead(const std::string& sql,
                                         const PgConnection::Parameters& parameters) {
    if (_inBatch) {
        return std::move(Send({{sql, parameters}})[0]);
    }
    try {
        return Connection().Exec(sql, parameters);
    } catch (const StoreError&) {
        if (!_connection || !_connection->Broken()) {
            throw;
        }
        // Outside a transaction nothing is lost by trying once more on a fresh connection.
        Disconnect();
        return Connection().Exec(sql, parameters);
    }
}

std::optional<Json> PostgresDocumentStore::Read(const DocumentKey& key) {
    const auto rows = ExecRead("SELECT body FROM documents WHERE collection = $1 AND id = $2",
                               {key.collection, key.id});
    NoticeNotifications();
    return rows.Rows() == 0 ? std::nullopt : ParseBody(rows, 0, 0);
}

std::optional<Json> PostgresDocumentStore::Get(const DocumentKey& key) {
    return Read(key);
}

// Another instance's commit may be in this state and still ahead of the reader (behind a gap,
// or not yet notified); the statement's snapshot tells which commits the state shows.
DocumentState PostgresDocumentStore::GetState(const DocumentKey& key) {
    const auto rows = ExecRead(
        "SELECT pg_current_snapshot()::text, "
        "(SELECT body FROM documents WHERE collection = $1 AND id = $2)",
        {key.collection, key.id});
    NoticeNotifications();
    auto snapshot = std::make_shared<const PgSnapshot>(PgSnapshot::Parse(rows.Text(0, 0)));
    return {ParseBody(rows, 0, 1), [snapshot](const DocumentChange& change) {
                return change.transaction != 0 && snapshot->Saw(change.transaction);
            }};
}

std::vector<StoredDocument> PostgresDocumentStore::Query(const DocumentQuery& documentQuery) {
    const auto query =
        PostgresQuery::For(documentQuery, !_unindexed.contains(documentQuery.collection));
    const auto rows = ExecRead(query.sql, query.parameters);
    NoticeNotifications();
    std::vector<StoredDocument> documents;
    documents.reserve(rows.Rows());
    for (int row = 0; row < rows.Rows(); ++row) {
        documents.push_back({rows.Text(row, 0), Json::parse(rows.Text(row, 1))});
    }
    return documents;
}

void PostgresDocumentStore::Set(const DocumentKey& key, const Json& data, const WriteGuard& guard) {
    auto text = Transaction(key, [&](const std::optional<Json>& before) {
        guard(before, data);
        return std::optional(std::optional(data));
    });
    _pendingChanges.push_back({key, std::move(text)});
}

std::string PostgresDocumentStore::Add(const std::string& collection, const Json& data,
                                       const WriteGuard& guard) {
    // The look for a free id is the write's own read, saving a round trip.
    for (;;) {
        const DocumentKey key{collection, DocumentIds::NewId()};
        bool taken = false;
        auto text = Transaction(
            key, [&](const std::optional<Json>& before) -> std::optional<std::optional<Json>> {
                if (before) {
                    taken = true;
                    return std::nullopt;
                }
                guard(std::nullopt, data);
                return std::optional(data);
            });
        if (!taken) {
            _pendingChanges.push_back({key, std::move(text)});
            return key.id;
        }
    }
}

Json PostgresDocumentStore::Update(const DocumentKey& key, const std::vector<FieldUpdate>& updates,
                                   const WriteGuard& guard) {
    Json document;
    auto text = Transaction(key, [&](const std::optional<Json>& before) {
        document = UpdatedDocument(key, before, updates, guard);
        return std::optional(std::optional(document));
    });
    _pendingChanges.push_back({key, std::move(text)});
    return document;
}

void PostgresDocumentStore::Delete(const DocumentKey& key, const WriteGuard& guard) {
    auto text = Transaction(key, [&](const std::optional<Json>& before) {
        guard(before, std::nullopt);
        return before ? std::optional(std::optional<Json>()) : std::nullopt;
    });
    if (text) {
        _pendingChanges.push_back({key, std::move(text)});
    }
}

void PostgresDocumentStore::DeclareUnindexedCollection(const std::string& collection) {
    _unindexed.insert(collection);
}

void PostgresDocumentStore::SetChangeObserver(ChangeObserver observer) {
    _observer = std::move(observer);
}

}  // namespace Zelbar::Backend::Store
