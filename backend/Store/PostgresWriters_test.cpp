#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <latch>
#include <semaphore>

#include "PostgresTest.h"
#include "Store/PgConnection.h"
#include "Store/PostgresDocumentStore.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {
namespace {

using Tests::PostgresDatabaseTest;

// What one instance's create of a key came to.
struct Outcome {
    std::optional<Json> seenBefore;  // the document its guard was shown
    std::string refusal;             // the guard's error code; empty when the write went on
    std::optional<bool> committed;
};

// A guard that lets a write create the document only.
WriteGuard CreateOnly(Outcome& outcome) {
    return [&outcome](const std::optional<Json>& before, const std::optional<Json>&) {
        outcome.seenBefore = before;
        if (before) {
            throw StoreError("already-exists", "the document exists already");
        }
    };
}

void Create(DocumentStore& store, const DocumentKey& key, const Json& data, Outcome& outcome) {
    try {
        store.Set(key, data, CreateOnly(outcome));
    } catch (const StoreError& e) {
        outcome.refusal = e.Code();
    }
}

bool AwaitCommit(DocumentStore& store, Outcome& outcome) {
    store.WhenDurable([&outcome](bool committed) { outcome.committed = committed; });
    store.Flush();
    const QDeadlineTimer deadline(5000);
    while (!outcome.committed && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return outcome.committed.value_or(false);
}

// Two instances (two stores, each with its own connection) writing one new key at the same
// moment: the row does not exist yet, so there is no row for either to lock.
class PostgresWritersTest : public PostgresDatabaseTest {
protected:
    void SetUp() override {
        PostgresDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        store = std::make_unique<PostgresDocumentStore>(database);
        observer = std::make_unique<PgConnection>(database);
    }

    void TearDown() override {
        observer.reset();
        store.reset();
        PostgresDatabaseTest::TearDown();
    }

    // Whether some connection to the database waits for a lock.
    bool SomeoneWaitsForALock() {
        return observer
                   ->Exec(
                       "SELECT count(*) FROM pg_stat_activity "
                       "WHERE datname = current_database() AND wait_event_type = 'Lock'")
                   .Text(0, 0) != "0";
    }

    std::unique_ptr<PostgresDocumentStore> store;
    std::unique_ptr<PgConnection> observer;
};

TEST_F(PostgresWritersTest, OfTwoInstancesCreatingOneKeyAtOnceOneIsRefused) {
    struct Case {
        std::string name;
        // The second instance's batch holds a lock already: it may not wait for the key while
        // holding it, so it commits first.
        bool holdsLocks;
        // The key has a document, which the first removes before creating it anew: the second
        // finds the document there, waits for its row and then finds the row gone.
        bool recreated;
    };
    const std::vector<Case> cases = {
        {"fresh", false, false}, {"busy", true, false}, {"recreated", false, true}};
    for (const auto& [name, holdsLocks, recreated] : cases) {
        SCOPED_TRACE(name);
        const bool secondHoldsLocks = holdsLocks;  // clang 14 cannot capture a binding
        const DocumentKey key{"c", name};
        const DocumentKey earlier{"c", name + "-earlier"};
        if (recreated) {
            Outcome old;
            store->Set(key, Json::parse(R"({"by":"old"})"), Unguarded());
            ASSERT_TRUE(AwaitCommit(*store, old));
        }
        Outcome first;
        Outcome second;
        std::latch secondReady(1);
        std::binary_semaphore firstHasRead(0);
        std::atomic<bool> secondHasRead = false;
        std::unique_ptr<QThread> otherInstance(QThread::create([&] {
            PostgresDocumentStore other(database);
            secondReady.count_down();
            firstHasRead.acquire();
            if (secondHoldsLocks) {
                other.Set(earlier, Json::parse(R"({"by":"second"})"), Unguarded());
            }
            Create(other, key, Json::parse(R"({"by":"second"})"), second);
            secondHasRead = true;
            AwaitCommit(other, second);
        }));
        otherInstance->start();
        secondReady.wait();

        if (recreated) {
            store->Delete(key, Unguarded());
        }
        Create(*store, key, Json::parse(R"({"by":"first"})"), first);
        firstHasRead.release();
        // The first commits once the second has read the key too, or waits to.
        const QDeadlineTimer deadline(10000);
        while (!secondHasRead && !SomeoneWaitsForALock() && !deadline.hasExpired()) {
            QThread::msleep(5);
        }
        EXPECT_TRUE(AwaitCommit(*store, first));
        ASSERT_TRUE(otherInstance->wait(10000));

        EXPECT_EQ(first.refusal, "");
        EXPECT_EQ(second.refusal, "already-exists") << "both created the document";
        EXPECT_EQ(second.seenBefore, Json::parse(R"({"by":"first"})"));
        EXPECT_EQ(store->Get(key), Json::parse(R"({"by":"first"})"));
        if (holdsLocks) {
            EXPECT_EQ(store->Get(earlier), Json::parse(R"({"by":"second"})"));
        }
    }
}

// Each create of an absent key holds a slot of the database's shared lock table until its
// batch commits. A burst of creates (rooms when thousands of players arrive at once) filled
// the table and failed every instance's batch, so a batch commits before it holds too many.
TEST_F(PostgresWritersTest, ABurstOfCreatesHoldsABoundedShareOfTheLockTable) {
    const int creates = 4 * PostgresDocumentStore::MaxKeyLocksPerBatch;
    for (int i = 0; i < creates; ++i) {
        store->Set({"burst", "k" + std::to_string(i)}, Json{{"n", i}}, Unguarded());
    }
    const auto held = std::stoi(
        observer
            ->Exec("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                   "(SELECT oid FROM pg_database WHERE datname = current_database())")
            .Text(0, 0));
    EXPECT_LE(held, PostgresDocumentStore::MaxKeyLocksPerBatch);
    store->Flush();
    EXPECT_EQ(
        observer->Exec("SELECT count(*) FROM documents WHERE collection = 'burst'").Text(0, 0),
        std::to_string(creates));
}

}  // namespace
}  // namespace Zelbar::Backend::Store
