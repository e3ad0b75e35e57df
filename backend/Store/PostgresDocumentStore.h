#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "Store/DocumentStore.h"
#include "Store/PgConnection.h"

namespace Zelbar::Backend::Store {

// Documents in one PostgreSQL database shared by every instance of the server. As with the
// embedded engine, the writes of one event-loop turn share one transaction, each in its own
// savepoint, acknowledged only after COMMIT returns.
//
// Every commit also appends its changes to the change table under a transaction lock, so the
// table's order is the commit order, and NOTIFYs the other instances. Each instance tells its
// observer the changes by reading that table after the last change it reported: its own
// writes, other instances' and the admin command's alike, in one order, none twice. A missed
// notification or a lost connection only delays them; after reconnecting the reader catches
// up from where it stopped.
class PostgresDocumentStore final : public DocumentStore {
public:
    // Connects and brings the schema up to date. Throws StoreError when it cannot.
    explicit PostgresDocumentStore(std::string connectionString);
    ~PostgresDocumentStore() override;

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
    std::vector<DocumentChange> ChangesSince(std::uint64_t change) override;

    // A secret every instance shares (created by whichever asks first): 32 random bytes.
    QByteArray SharedSecret(const std::string& name);

private:
    struct PendingChange {
        DocumentKey key;
        std::shared_ptr<const std::string> text;
    };

    PgConnection& Connection();
    void Connect();
    void Disconnect();
    void Migrate();
    void EnsureBatch();
    // A read, retried once on a fresh connection when the old one turns out to be gone.
    PgResult ExecRead(const std::string& sql, const PgConnection::Parameters& parameters);
    std::optional<Json> Read(const DocumentKey& key);
    static PgConnection::Statement WriteStatement(const DocumentKey& key, const std::string* text);
    // The statements that log the batch's changes and tell the other instances.
    std::vector<PgConnection::Statement> RecordChanges() const;
    // Tells the observer the committed changes after the last one told.
    void CatchUp();
    static DocumentChange ChangeOf(const PgResult& rows, int row);
    void OnNotification();
    void NoticeNotifications();
    // One write in its savepoint: decide gets the document before (locked) and returns what to
    // write (nullopt: nothing; a null inner value: remove it). The text written, or null.
    template <typename Decide>
    std::shared_ptr<const std::string> Transaction(const DocumentKey& key, Decide&& decide);

    std::string _connectionString;
    std::unique_ptr<PgConnection> _connection;
    std::unique_ptr<QSocketNotifier> _notifier;
    QTimer _flushTimer;
    QTimer _catchUpSoon;
    QTimer _catchUpTimer;  // also reconnects after the database went away
    QTimer _pruneTimer;
    ChangeObserver _observer;
    std::int64_t _lastChange = 0;
    bool _inBatch = false;
    bool _batchFailed = false;
    std::vector<PendingChange> _pendingChanges;
    std::vector<std::function<void(bool)>> _waiters;
};

}  // namespace Zelbar::Backend::Store
