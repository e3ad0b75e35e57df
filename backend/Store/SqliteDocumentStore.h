#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimer>
#include <chrono>
#include <vector>

#include "Store/DocumentStore.h"
#include "Store/SqliteCheckpointer.h"
#include "Store/SqliteMemberIndex.h"

namespace Zelbar::Backend::Store {

// The embedded engine: one SQLite file in WAL mode with synchronous=FULL, so a write is on
// disk (and survives power loss) before it is acknowledged. The writes of one event-loop turn
// share one transaction (group commit), each in its own savepoint so a refused write leaves
// the others alone. All access is from one thread, but for checkpoints, which have a thread and
// connection of their own.
class SqliteDocumentStore final : public DocumentStore {
public:
    // How long a batch waits for more writes before it commits.
    static constexpr std::chrono::milliseconds GroupCommitWindow{2};

    explicit SqliteDocumentStore(const QString& databaseFile);
    ~SqliteDocumentStore() override;

    std::optional<Json> Get(const DocumentKey& key) override;
    std::vector<StoredDocument> Query(const DocumentQuery& query) override;
    void Set(const DocumentKey& key, const Json& data, const WriteGuard& guard) override;
    std::string Add(const std::string& collection, const Json& data,
                    const WriteGuard& guard) override;
    Json Update(const DocumentKey& key, const std::vector<FieldUpdate>& updates,
                const WriteGuard& guard) override;
    void Delete(const DocumentKey& key, const WriteGuard& guard) override;
    void SetChangeObserver(ChangeObserver observer) override;
    void WhenDurable(std::function<void(bool committed)> then) override;
    void Flush() override;
    void PollExternalChanges() override;
    void DeclareQueriedMember(const std::string& collection,
                              const std::vector<std::string>& path) override;
    // For a process beside the server (the admin command): its writes are logged so that the
    // server's PollExternalChanges finds them.
    void LogChangesForServer() { _logChanges = true; }

private:
    void Execute(const QString& statement);
    void EnsureBatch();
    qint64 LastLoggedChange();
    // The text written (shared with the change's listeners).
    std::shared_ptr<const std::string> Write(const DocumentKey& key,
                                             const std::optional<Json>& data);
    void Publish(const DocumentKey& key, const std::optional<Json>& data,
                 std::shared_ptr<const std::string> text);
    // Runs body in a transaction, rolling back on any exception.
    template <typename Body>
    auto Transaction(Body&& body);

    QString _connectionName;
    QSqlDatabase _database;
    QSqlQuery _select;
    QSqlQuery _upsert;
    QSqlQuery _remove;
    QSqlQuery _savepoint;
    QSqlQuery _release;
    QSqlQuery _rollbackTo;
    QSqlQuery _logChange;
    bool _logChanges = false;
    qint64 _externalSeen = 0;  // the last logged change reported
    ChangeObserver _observer;
    std::uint64_t _sequence = 0;
    bool _inBatch = false;
    QTimer _flushTimer;
    std::vector<DocumentChange> _pendingChanges;
    std::vector<std::function<void(bool)>> _waiters;
    std::unique_ptr<SqliteCheckpointer> _checkpointer;
    std::unique_ptr<SqliteMemberIndex> _memberIndex;
};

}  // namespace Zelbar::Backend::Store
