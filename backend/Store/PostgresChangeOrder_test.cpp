#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <thread>

#include "PostgresTest.h"
#include "Store/PgConnection.h"
#include "Store/PostgresDocumentStore.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {
namespace {

using Tests::PostgresDatabaseTest;

// Change numbers are drawn before commit, so commits can become visible out of number order;
// another writer on the database stands for a second instance caught in between.
class PostgresChangeOrderTest : public PostgresDatabaseTest {
protected:
    void SetUp() override {
        PostgresDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        store = std::make_unique<PostgresDocumentStore>(database);
        store->SetChangeObserver([this](const DocumentChange& change) {
            changes.push_back(change.key.id + "=" + *change.dataText);
            told.push_back(change);
        });
        other = std::make_unique<PgConnection>(database);
    }

    void TearDown() override {
        other.reset();
        store.reset();
        PostgresDatabaseTest::TearDown();
    }

    // Another instance's transaction that has drawn its change number and not yet committed.
    void BeginOtherWrite(const std::string& id) {
        other->Exec("BEGIN");
        other->Exec("INSERT INTO documents (collection, id, body) VALUES ('c', $1, '{\"n\":1}')",
                    {id});
        other->Exec("INSERT INTO changes (collection, id, body) VALUES ('c', $1, '{\"n\":1}')",
                    {id});
    }

    // Writes one document and commits; true once its writer would be answered.
    std::shared_ptr<bool> WriteAndCommit(const std::string& id) {
        auto acknowledged = std::make_shared<bool>(false);
        store->Set({"c", id}, Json::parse(R"({"n":2})"), Unguarded());
        store->WhenDurable([acknowledged](bool committed) {
            EXPECT_TRUE(committed);
            *acknowledged = true;
        });
        store->Flush();
        return acknowledged;
    }

    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return condition();
    }

    std::unique_ptr<PostgresDocumentStore> store;
    std::unique_ptr<PgConnection> other;
    std::vector<std::string> changes;
    std::vector<DocumentChange> told;
};

TEST_F(PostgresChangeOrderTest, ALaterNumberWaitsForTheEarlierOnesCommit) {
    BeginOtherWrite("early");
    const auto acknowledged = WriteAndCommit("late");
    // Told neither yet: the earlier number may still commit. The reply waits with it.
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(*acknowledged);
    // A reply with nothing to commit still goes out after the ones before it.
    bool answeredAfter = false;
    store->WhenDurable([&](bool) {
        EXPECT_TRUE(*acknowledged);
        answeredAfter = true;
    });
    EXPECT_FALSE(answeredAfter);
    other->Exec("COMMIT");
    other->Exec("NOTIFY zelbar_changes");
    ASSERT_TRUE(WaitFor([&] { return changes.size() == 2; }));
    EXPECT_EQ(changes, (std::vector<std::string>{R"(early={"n":1})", R"(late={"n":2})"}));
    EXPECT_TRUE(*acknowledged);
    EXPECT_TRUE(answeredAfter);
    EXPECT_EQ(store->ChangesSince(0).size(), 2u);
}

// The earlier number's transaction got its own number after the later one's: when the later
// commits, that is the newest ended transaction, and a snapshot then lists no transaction
// numbered above it, running or not.
TEST_F(PostgresChangeOrderTest, ALaterNumberWaitsForAnEarlierOneHeldByAYoungerTransaction) {
    PgConnection older(database);
    older.Exec("BEGIN");
    older.Exec("SELECT pg_current_xact_id()");
    other->Exec("BEGIN");
    other->Exec("SELECT pg_current_xact_id()");
    other->Exec("INSERT INTO changes (collection, id, body) VALUES ('c', 'early', '{\"n\":1}')");
    older.Exec("INSERT INTO changes (collection, id, body) VALUES ('c', 'late', '{\"n\":2}')");
    older.Exec("COMMIT");
    // Read at once: a NOTIFY is a transaction of its own, newer than both, and once it ends
    // the snapshot lists the earlier number's holder again.
    store->PollExternalChanges();
    WaitFor([&] { return !changes.empty(); }, 300);  // long enough for several looks
    EXPECT_TRUE(changes.empty());
    other->Exec("COMMIT");
    other->Exec("NOTIFY zelbar_changes");
    ASSERT_TRUE(WaitFor([&] { return changes.size() == 2; }));
    EXPECT_EQ(changes, (std::vector<std::string>{R"(early={"n":1})", R"(late={"n":2})"}));
}

// Read while the reader waits at a gap, a state can show commits the reader has yet to tell.
TEST_F(PostgresChangeOrderTest, AStateReadBehindTheReaderTellsWhichLaterChangesItShows) {
    BeginOtherWrite("early");
    WriteAndCommit("late");
    const auto state = store->GetState({"c", "late"});
    ASSERT_TRUE(state.data);
    EXPECT_EQ(state.data->dump(), R"({"n":2})");
    other->Exec("COMMIT");
    other->Exec("NOTIFY zelbar_changes");
    ASSERT_TRUE(WaitFor([&] { return told.size() == 2; }));
    store->Set({"c", "late"}, Json::parse(R"({"n":3})"), Unguarded());
    store->Flush();
    ASSERT_EQ(told.size(), 3u);
    ASSERT_TRUE(state.shows);
    EXPECT_FALSE(state.shows(told[0])) << "committed after the state was read";
    EXPECT_TRUE(state.shows(told[1]));
    EXPECT_FALSE(state.shows(told[2]));
}

TEST_F(PostgresChangeOrderTest, ARolledBackNumberIsPassedOnceItsTransactionEnds) {
    BeginOtherWrite("undone");
    const auto acknowledged = WriteAndCommit("kept");
    EXPECT_TRUE(changes.empty());
    other->Exec("ROLLBACK");
    ASSERT_TRUE(WaitFor([&] { return *acknowledged; }));
    EXPECT_EQ(changes, (std::vector<std::string>{R"(kept={"n":2})"}));
    // Later writes go on in order, none told twice.
    WriteAndCommit("next");
    EXPECT_EQ(changes.back(), R"(next={"n":2})");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(PostgresChangeOrderTest, AWriteFailingAfterItsReadFailsItsWholeBatch) {
    // Only the commit learns that the write itself failed, and nothing of its batch commits.
    other->Exec(
        "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
        "$$BEGIN RAISE EXCEPTION 'refused'; END$$");
    other->Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON documents FOR EACH ROW "
        "WHEN (NEW.id = 'bad') EXECUTE FUNCTION refuse()");
    store->Set({"c", "good"}, Json::parse(R"({"n":1})"), Unguarded());
    store->Set({"c", "bad"}, Json::parse(R"({"n":1})"), Unguarded());
    EXPECT_THROW(store->Set({"c", "after"}, Json::parse(R"({"n":1})"), Unguarded()), StoreError);
    std::optional<bool> committed;
    store->WhenDurable([&](bool ok) { committed = ok; });
    store->Flush();
    ASSERT_TRUE(WaitFor([&] { return committed.has_value(); }));
    EXPECT_FALSE(*committed);
    EXPECT_FALSE(store->Get({"c", "good"}));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(*WriteAndCommit("good"));
    EXPECT_EQ(changes, (std::vector<std::string>{R"(good={"n":2})"}));
}

// A reply that commits at once (a write that must wait for another instance's row does) is
// released while the reader is still at work, which cannot read again then.
TEST_F(PostgresChangeOrderTest, ACommitMadeByAReleasedReplyIsToldWithoutWaitingForThePoll) {
    bool answered = false;
    store->Set({"c", "first"}, Json::parse(R"({"n":1})"), Unguarded());
    store->WhenDurable([&](bool) {
        store->Set({"c", "second"}, Json::parse(R"({"n":1})"), Unguarded());
        store->WhenDurable([&](bool) { answered = true; });
        store->Flush();
    });
    store->Flush();
    // Events due now only: the periodic look for changes is half a second away.
    for (int turn = 0; turn < 3 && !answered; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(changes, (std::vector<std::string>{R"(first={"n":1})", R"(second={"n":1})"}));
}

// Two instances whose batches each lock a row the other then wants would wait on each other
// until the database breaks the cycle; a batch holding locks commits before it waits instead.
TEST_F(PostgresChangeOrderTest, ABatchHoldingLocksCommitsBeforeItWaitsForAnotherInstancesRow) {
    EXPECT_TRUE(*WriteAndCommit("held"));
    other->Exec("BEGIN");
    other->Exec("SELECT body FROM documents WHERE collection = 'c' AND id = 'held' FOR UPDATE");
    bool acknowledged = false;
    // Two writes: their record of changes is a statement the connection has not prepared yet,
    // which a transaction in error would refuse to prepare.
    store->Set({"c", "mine"}, Json::parse(R"({"n":3})"), Unguarded());
    store->Set({"c", "also mine"}, Json::parse(R"({"n":3})"), Unguarded());
    store->WhenDurable([&](bool committed) { acknowledged = committed; });

    std::atomic<bool> mineCommittedWhileWaiting = false;
    std::thread otherInstance([&] {
        PgConnection observer(database);
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !mineCommittedWhileWaiting) {
            mineCommittedWhileWaiting =
                observer
                    .Exec("SELECT count(*) FROM documents WHERE collection = 'c' AND id = 'mine'")
                    .Text(0, 0) == "1";
            QThread::msleep(10);
        }
        other->Exec("COMMIT");
    });
    try {
        store->Set({"c", "held"}, Json::parse(R"({"n":4})"), Unguarded());
    } catch (const StoreError& e) {
        ADD_FAILURE() << e.what();
    }
    otherInstance.join();
    store->Flush();
    EXPECT_TRUE(mineCommittedWhileWaiting);
    EXPECT_TRUE(acknowledged);
    EXPECT_EQ(store->Get({"c", "held"})->dump(), R"({"n":4})");
    EXPECT_EQ(store->Get({"c", "mine"})->dump(), R"({"n":3})");
    EXPECT_TRUE(WaitFor([&] { return changes.size() == 4; }));
    EXPECT_EQ(changes, (std::vector<std::string>{R"(held={"n":2})", R"(mine={"n":3})",
                                                 R"(also mine={"n":3})", R"(held={"n":4})"}));
}

}  // namespace
}  // namespace Zelbar::Backend::Store
