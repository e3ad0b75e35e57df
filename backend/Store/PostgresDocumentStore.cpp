#include "Store/PostgresDocumentStore.h"

#include <QDebug>
#include <QRandomGenerator>

#include "Store/DocumentIds.h"
#include "Store/PostgresQuery.h"

namespace Zelbar::Backend::Store {

namespace {
// Advisory lock keys of the server (first half "Zelbar" in ASCII, roughly).
constexpr const char* MigrationLock = "5a656c0001";
constexpr const char* ChangeOrderLock = "5a656c0002";
constexpr const char* ChangesChannel = "zelbar_changes";
constexpr int CatchUpBatch = 1000;
constexpr int RowsPerInsert = 500;

// Each step runs once, in order, recorded in schema_version; a new step goes at the end.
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
};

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
    const auto last = _connection->Exec("SELECT COALESCE(MAX(seq), 0) FROM changes");
    _lastChange = std::stoll(last.Text(0, 0));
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
                                          fresh.size() / sizeof(quint32));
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
    _flushTimer.start();
}

// Two round trips a write: the savepoint with the read (locking the row against other
// instances' writers until the commit), then the write with the savepoint's release.
template <typename Decide>
std::shared_ptr<const std::string> PostgresDocumentStore::Transaction(const DocumentKey& key,
                                                                      Decide&& decide) {
    EnsureBatch();
    if (_batchFailed) {
        throw StoreError("internal", "the database connection was lost");
    }
    auto& db = *_connection;
    try {
        const auto read =
            db.Pipeline({{"SAVEPOINT write", {}},
                         {"SELECT body FROM documents WHERE collection = $1 AND id = $2 FOR UPDATE",
                          {key.collection, key.id}}});
        const auto& rows = read[1];
        const auto before = rows.Rows() == 0 ? std::nullopt : ParseBody(rows, 0, 0);
        const std::optional<std::optional<Json>> after = decide(before);
        if (!after) {
            db.Exec("RELEASE SAVEPOINT write");
            return nullptr;
        }
        auto text = std::make_shared<const std::string>(DocumentChange::TextOf(*after));
        db.Pipeline(
            {WriteStatement(key, *after ? text.get() : nullptr), {"RELEASE SAVEPOINT write", {}}});
        return text;
    } catch (...) {
        try {
            db.Pipeline({{"ROLLBACK TO SAVEPOINT write", {}}, {"RELEASE SAVEPOINT write", {}}});
        } catch (const StoreError&) {
            _batchFailed = true;
        }
        throw;
    }
}

PgConnection::Statement PostgresDocumentStore::WriteStatement(const DocumentKey& key,
                                                              const std::string* text) {
    if (text) {
        return {
            "INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3) "
            "ON CONFLICT (collection, id) DO UPDATE SET body = EXCLUDED.body",
            {key.collection, key.id, *text}};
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
    if (!_batchFailed) {
        try {
            auto statements = RecordChanges();
            statements.push_back({"COMMIT", {}});
            _connection->Pipeline(statements);
            committed = true;
        } catch (const StoreError& e) {
            qWarning().noquote() << "commit failed:" << e.what();
        }
    }
    if (!committed) {
        try {
            if (!_connection->Broken()) {
                _connection->Exec("ROLLBACK");
            }
        } catch (const StoreError&) {
        }
    }
    _pendingChanges.clear();
    auto waiters = std::move(_waiters);
    _waiters.clear();
    CatchUp();
    for (const auto& waiter : waiters) {
        waiter(committed);
    }
}

std::vector<PgConnection::Statement> PostgresDocumentStore::RecordChanges() const {
    std::vector<PgConnection::Statement> statements;
    if (_pendingChanges.empty()) {
        return statements;
    }
    // Held to the commit: a change gets its number only when no other commit can come between,
    // so numbers follow commit order and a reader never skips one that commits late.
    statements.push_back(
        {"SELECT pg_advisory_xact_lock(x'" + std::string(ChangeOrderLock) + "'::bigint)", {}});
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
        statements.push_back(std::move(insert));
    }
    statements.push_back({std::string("NOTIFY ") + ChangesChannel, {}});
    return statements;
}

void PostgresDocumentStore::CatchUp() {
    if (!_connection || _connection->Broken()) {
        return;
    }
    _connection->TakeNotified();
    for (;;) {
        const auto rows = _connection->Exec(
            "SELECT seq, collection, id, body FROM changes WHERE seq > $1 ORDER BY seq "
            "LIMIT " +
                std::to_string(CatchUpBatch),
            {std::to_string(_lastChange)});
        for (int row = 0; row < rows.Rows(); ++row) {
            auto change = ChangeOf(rows, row);
            _lastChange = static_cast<std::int64_t>(change.sequence);
            if (_observer) {
                _observer(change);
            }
        }
        // A notification read along with this reply may be of a commit after it.
        if (rows.Rows() < CatchUpBatch && !_connection->TakeNotified()) {
            return;
        }
    }
}

DocumentChange PostgresDocumentStore::ChangeOf(const PgResult& rows, int row) {
    auto data = ParseBody(rows, row, 3);
    // The text as written: already compact.
    auto text =
        std::make_shared<const std::string>(rows.IsNull(row, 3) ? "null" : rows.Text(row, 3));
    return {{rows.Text(row, 1), rows.Text(row, 2)},
            std::move(data),
            std::stoull(rows.Text(row, 0)),
            std::move(text)};
}

std::vector<DocumentChange> PostgresDocumentStore::ChangesSince(std::uint64_t change) {
    const auto rows = ExecRead(
        "SELECT seq, collection, id, body FROM changes WHERE seq > $1 AND seq <= $2 ORDER BY seq",
        {std::to_string(change), std::to_string(_lastChange)});
    std::vector<DocumentChange> changes;
    for (int row = 0; row < rows.Rows(); ++row) {
        changes.push_back(ChangeOf(rows, row));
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
    } else {
        then(true);
    }
}

PgResult PostgresDocumentStore::ExecRead(const std::string& sql,
                                         const PgConnection::Parameters& parameters) {
    if (_inBatch) {
        return _connection->Exec(sql, parameters);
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

std::vector<StoredDocument> PostgresDocumentStore::Query(const DocumentQuery& documentQuery) {
    const auto query = PostgresQuery::For(documentQuery);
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
    DocumentKey key{collection, DocumentIds::NewId()};
    while (Read(key)) {
        key.id = DocumentIds::NewId();
    }
    auto text = Transaction(key, [&](const std::optional<Json>& before) {
        if (before) {
            // Taken by another instance since the look above.
            throw StoreError("internal", "the new document's id was taken");
        }
        guard(std::nullopt, data);
        return std::optional(std::optional(data));
    });
    _pendingChanges.push_back({key, std::move(text)});
    return key.id;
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

void PostgresDocumentStore::SetChangeObserver(ChangeObserver observer) {
    _observer = std::move(observer);
}

}  // namespace Zelbar::Backend::Store
