#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QTimer>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Store/DocumentStore.h"
#include "Store/PgConnection.h"
#include "Store/PgSnapshot.h"

namespace Zelbar::Backend::Store {

// Documents in one PostgreSQL database shared by every instance of the server. As with the
// embedded engine, the writes of one event-loop turn share one transaction, each in its own
// savepoint, acknowledged only after COMMIT returns.
//
// Every commit also appends its changes to the change table, numbered from a sequence, and
// then NOTIFYs the other instances. Each instance tells its observer the changes by reading
// that table in number order after the last change it reported: its own writes, other
// instances' and the admin command's alike, in one order, none twice. Numbers are drawn
// before commit, so a commit may become visible before one with a lower number: the reader
// stops at a missing number until the transactions that could hold it have ended (then it
// was rolled back). A missed notification or a lost connection only delays the changes;
// after reconnecting the reader catches up from where it stopped.
class PostgresDocumentStore final : public DocumentStore {
public:
    // Creates a batch makes before it commits: the database's shared lock table has 64 slots
    // per allowed connection by default, shared by every instance.
    static constexpr int MaxKeyLocksPerBatch = 256;

    // Connects and brings the schema up to date. Throws StoreError when it cannot.
    explicit PostgresDocumentStore(std::string connectionString);
    ~PostgresDocumentStore() override;

    std::optional<Json> Get(const DocumentKey& key) override;
    DocumentState GetState(const DocumentKey& key) override;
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
    void DeclareUnindexedCollection(const std::string& collection) override;

    // A secret every instance shares (created by whichever asks first): 32 random bytes.
    QByteArray SharedSecret(const std::string& name);

private:
    struct PendingChange {
        DocumentKey key;
        std::shared_ptr<const std::string> text;
    };
    // Replies to run once the observer has been told every change up to `through`.
    struct Acknowledgments {
        std::int64_t through = 0;
        bool committed = true;
        std::vector<std::function<void(bool)>> waiters;
    };

    PgConnection& Connection();
    void Connect();
    void Disconnect();
    void Migrate();
    void AwaitEarlierWriters();
    void EnsureBatch();
    // Sends the deferred statements and then these in one round trip; the replies of these.
    // A deferred one failing fails the whole batch.
    std::vector<PgResult> Send(std::vector<PgConnection::Statement> statements);
    // A read, retried once on a fresh connection when the old one turns out to be gone.
    PgResult ExecRead(const std::string& sql, const PgConnection::Parameters& parameters);
    std::optional<Json> Read(const DocumentKey& key);
    PgConnection::Statement WriteStatement(const DocumentKey& key, const std::string* text,
                                           bool existed) const;
    // The statements that log the batch's changes.
    std::vector<PgConnection::Statement> RecordChanges() const;
    // Tells the observer the committed changes after the last one told; `first`, the reply to
    // CatchUpSql read already.
    void CatchUp(std::optional<PgResult> first = std::nullopt);
    // Whether the reader may pass the missing change after the last one told.
    bool GapClosed(const PgSnapshot& now);
    // A transaction number the database assigns now: above every transaction running.
    std::uint64_t NewestTransaction();
    void ReleaseAcknowledgments();
    static DocumentChange ChangeOf(const PgResult& rows, int row, int first);
    void OnNotification();
    void NoticeNotifications();
    // One write in its savepoint: decide gets the document before (locked) and returns what to
    // write (nullopt: nothing; a null inner value: remove it). The text written, or null.
    template <typename Decide>
    std::shared_ptr<const std::string> Transaction(const DocumentKey& key, Decide&& decide);
    // The row, locked for this batch (its key, when there is no row); nullopt when another
    // instance holds it and this batch holds locks of its own.
    std::optional<PgResult> LockRow(const DocumentKey& key);

    std::string _connectionString;
    std::unique_ptr<PgConnection> _connection;
    std::unique_ptr<QSocketNotifier> _notifier;
    QTimer _flushTimer;
    QTimer _catchUpSoon;
    QTimer _catchUpTimer;  // also reconnects after the database went away
    QTimer _pruneTimer;
    QTimer _gapTimer;
    ChangeObserver _observer;
    std::set<std::string, std::less<>> _unindexed;  // collections
    std::int64_t _lastChange = 0;
    // Assigned once the reader found the change after _lastChange missing: every transaction
    // that could hold it is numbered below.
    std::optional<std::uint64_t> _gapHorizon;
    bool _inBatch = false;
    bool _batchFailed = false;
    // The open batch holds row locks: its reads may not wait for another instance's.
    bool _batchHoldsLocks = false;
    // Keys of absent rows locked by this batch; each takes a slot of the database's shared lock
    // table until the commit.
    int _keyLocks = 0;
    std::vector<PendingChange> _pendingChanges;
    // Sent ahead of the next statements: their replies are needed by the commit only.
    std::vector<PgConnection::Statement> _deferred;
    std::vector<std::function<void(bool)>> _waiters;
    std::deque<Acknowledgments> _acknowledgments;
    bool _releasing = false;
    bool _catchingUp = false;
    bool _catchUpAgain = false;
};

}  // namespace Zelbar::Backend::Store
