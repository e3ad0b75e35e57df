#include "Store/SqliteDocumentStore.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "Store/DocumentIds.h"
#include "Store/QueryEvaluator.h"

namespace Zelbar::Backend::Store {

namespace {
[[noreturn]] void Fail(const QString& what, const QSqlError& error) {
    throw StoreError("internal", (what + ": " + error.text()).toStdString());
}

QSqlQuery Prepare(QSqlDatabase& database, const QString& text) {
    QSqlQuery query(database);
    if (!query.prepare(text)) {
        Fail(QStringLiteral("prepare"), query.lastError());
    }
    return query;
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
    _database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!_database.open()) {
        Fail(QStringLiteral("open ") + databaseFile, _database.lastError());
    }
    Execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    _flushTimer.setSingleShot(true);
    _flushTimer.setInterval(0);
    _flushTimer.callOnTimeout([this] { Flush(); });
    Execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, "
                       "id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (collection, id)) "
                       "WITHOUT ROWID"));
}

SqliteDocumentStore::~SqliteDocumentStore() {
    Flush();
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
        Execute(QStringLiteral("BEGIN IMMEDIATE"));
        _inBatch = true;
        _flushTimer.start();
    }
}

template <typename Body>
auto SqliteDocumentStore::Transaction(Body&& body) {
    EnsureBatch();
    Execute(QStringLiteral("SAVEPOINT write"));
    try {
        auto result = body();
        Execute(QStringLiteral("RELEASE write"));
        return result;
    } catch (...) {
        Execute(QStringLiteral("ROLLBACK TO write"));
        Execute(QStringLiteral("RELEASE write"));
        throw;
    }
}

void SqliteDocumentStore::Flush() {
    if (!_inBatch) {
        return;
    }
    _inBatch = false;
    _flushTimer.stop();
    QSqlQuery commit(_database);
    const bool committed = commit.exec(QStringLiteral("COMMIT"));
    if (!committed) {
        qWarning().noquote() << "commit failed:" << commit.lastError().text();
        QSqlQuery rollback(_database);
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    auto changes = std::move(_pendingChanges);
    auto waiters = std::move(_waiters);
    _pendingChanges.clear();
    _waiters.clear();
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

void SqliteDocumentStore::WhenDurable(std::function<void(bool committed)> then) {
    if (_inBatch) {
        _waiters.push_back(std::move(then));
    } else {
        then(true);
    }
}

std::optional<Json> SqliteDocumentStore::Get(const DocumentKey& key) {
    auto query = Prepare(_database, QStringLiteral("SELECT body FROM documents WHERE "
                                                   "collection = ? AND id = ?"));
    query.addBindValue(QString::fromStdString(key.collection));
    query.addBindValue(QString::fromStdString(key.id));
    Run(query);
    if (!query.next()) {
        return std::nullopt;
    }
    return Json::parse(query.value(0).toString().toStdString());
}

std::vector<StoredDocument> SqliteDocumentStore::Query(const DocumentQuery& documentQuery) {
    auto query = Prepare(_database, QStringLiteral("SELECT id, body FROM documents WHERE "
                                                   "collection = ? ORDER BY id"));
    query.addBindValue(QString::fromStdString(documentQuery.collection));
    Run(query);
    std::vector<StoredDocument> documents;
    while (query.next()) {
        documents.push_back({query.value(0).toString().toStdString(),
                             Json::parse(query.value(1).toString().toStdString())});
    }
    return QueryEvaluator::Evaluate(documentQuery, std::move(documents));
}

void SqliteDocumentStore::Write(const DocumentKey& key, const std::optional<Json>& data) {
    QSqlQuery query(_database);
    if (data) {
        query = Prepare(_database, QStringLiteral("INSERT OR REPLACE INTO documents "
                                                  "(collection, id, body) VALUES (?, ?, ?)"));
    } else {
        query = Prepare(_database,
                        QStringLiteral("DELETE FROM documents WHERE collection = ? AND id = ?"));
    }
    query.addBindValue(QString::fromStdString(key.collection));
    query.addBindValue(QString::fromStdString(key.id));
    if (data) {
        query.addBindValue(QString::fromStdString(data->dump()));
    }
    Run(query);
}

void SqliteDocumentStore::Set(const DocumentKey& key, const Json& data, const WriteGuard& guard) {
    Transaction([&] {
        guard(Get(key), data);
        Write(key, data);
        return true;
    });
    Publish(key, data);
}

std::string SqliteDocumentStore::Add(const std::string& collection, const Json& data,
                                     const WriteGuard& guard) {
    const auto key = Transaction([&] {
        DocumentKey candidate{collection, DocumentIds::NewId()};
        while (Get(candidate)) {
            candidate.id = DocumentIds::NewId();
        }
        guard(std::nullopt, data);
        Write(candidate, data);
        return candidate;
    });
    Publish(key, data);
    return key.id;
}

Json SqliteDocumentStore::Update(const DocumentKey& key, const std::vector<FieldUpdate>& updates,
                                 const WriteGuard& guard) {
    auto after = Transaction([&] {
        auto before = Get(key);
        Json document = before ? *before : Json::object();
        for (const auto& update : updates) {
            update.ApplyTo(document);
        }
        if (!before) {
            // Checked as the create it would have been, so "not-found" goes only to a caller who
            // may know whether the document exists.
            guard(std::nullopt, document);
            throw StoreError("not-found", "no document " + key.Text());
        }
        guard(before, document);
        Write(key, document);
        return document;
    });
    Publish(key, after);
    return after;
}

void SqliteDocumentStore::Delete(const DocumentKey& key, const WriteGuard& guard) {
    const bool existed = Transaction([&] {
        auto before = Get(key);
        guard(before, std::nullopt);
        if (before) {
            Write(key, std::nullopt);
        }
        return before.has_value();
    });
    if (existed) {
        Publish(key, std::nullopt);
    }
}

void SqliteDocumentStore::SetChangeObserver(ChangeObserver observer) {
    _observer = std::move(observer);
}

void SqliteDocumentStore::Publish(const DocumentKey& key, const std::optional<Json>& data) {
    _pendingChanges.push_back(DocumentChange{key, data, 0});
}

}  // namespace Zelbar::Backend::Store
