/*
 * Checks what the store leaves in the database's tables, using a real PostgreSQL database. Each
 * test drives a store and, beside it, a plain connection that prepares tables, writes as another
 * program would, or reads rows directly. One test covers which rows get an indexed doc, the other
 * the upgrade of an old schema. The plain connection sees the store's writes only once they are
 * committed, hence the flushes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PostgresTest.h"
#include "Store/PgConnection.h"
#include "Store/PostgresDocumentStore.h"

namespace Zelbar::Backend::Store {
namespace {

class PostgresSchemaTest : public Tests::PostgresDatabaseTest {
protected:
    void SetUp() override {
        PostgresDatabaseTest::SetUp();
        // A return from the base set-up doesn't end this one, so a skip or fatal failure there has
        // to be checked before connecting.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        sql = std::make_unique<PgConnection>(database);
    }

    void TearDown() override {
        sql.reset();
        PostgresDatabaseTest::TearDown();
    }

    // "collection/id:indexed" for every row, in key order.
    std::vector<std::string> Rows() {
        // The "C" collation orders by bytes, as std::sort does on the expected strings, whatever
        // the database's locale.
        const auto rows = sql->Exec(
            "SELECT collection || '/' || id || ':' || (doc IS NOT NULL)::text FROM documents "
            "ORDER BY collection COLLATE \"C\", id COLLATE \"C\"");
        std::vector<std::string> all;
        all.reserve(static_cast<std::size_t>(rows.Rows()));
        for (int row = 0; row < rows.Rows(); ++row) {
            all.push_back(rows.Text(row, 0));
        }
        return all;
    }

    // Keeps the order of the results, so comparing ids also checks the query's ordering.
    static std::vector<std::string> Ids(const std::vector<StoredDocument>& documents) {
        std::vector<std::string> ids;
        ids.reserve(documents.size());
        for (const auto& document : documents) {
            ids.push_back(document.id);
        }
        return ids;
    }

    std::unique_ptr<PgConnection> sql;
};

TEST_F(PostgresSchemaTest, AnUnindexedCollectionStaysOutOfTheIndexThroughEveryKindOfWrite) {
    PostgresDocumentStore store(database);
    store.DeclareUnindexedCollection("u");
    store.Set({"u", "set"}, Json{{"k", 1}}, Unguarded());
    store.Set({"q", "set"}, Json{{"k", 1}}, Unguarded());
    // Commits the inserts first, so the updates below meet rows from an earlier transaction and
    // not ones made in their own.
    store.Flush();
    store.Update({"u", "set"}, {{{"k"}, 2}}, Unguarded());
    store.Update({"q", "set"}, {{{"k"}, 2}}, Unguarded());
    const auto added = store.Add("u", Json{{"k", 2}}, Unguarded());
    // A writer that knows nothing of the declaration (another program) keeps indexing.
    sql->Exec("INSERT INTO documents (collection, id, body) VALUES ('q', 'outside', '{\"k\":2}')");
    store.Flush();
    std::vector<std::string> expected = {"q/outside:true", "q/set:true", "u/" + added + ":false",
                                         "u/set:false"};
    std::sort(expected.begin(), expected.end());  // the added id is random
    EXPECT_EQ(Rows(), expected);
    // Both documents have k = 2 by now, one through the update from 1. Without an ordering they
    // come by id, "outside" before "set".
    EXPECT_EQ(Ids(store.Query({"q", {{{"k"}, 2}}, std::nullopt})),
              (std::vector<std::string>{"outside", "set"}));
    // Only the count is compared, since the random id leaves the order of the two equal values
    // open.
    EXPECT_EQ(Ids(store.Query({"u", {{{"k"}, 2}}, Ordering{{"k"}, false}})).size(), 2U);
}

// A database the server made before the index flag and the changes' writers: its documents,
// queries and changes carry over.
TEST_F(PostgresSchemaTest, ADatabaseOfTheFirstSchemaIsMigratedWithItsDocuments) {
    for (const auto* statement : {
             "CREATE TABLE schema_version (version integer NOT NULL)",
             "CREATE TABLE documents (collection text NOT NULL, id text NOT NULL, body text NOT "
             "NULL, doc jsonb GENERATED ALWAYS AS (body::jsonb) STORED, PRIMARY KEY (collection, "
             "id))",
             "CREATE INDEX documents_doc ON documents USING gin (doc jsonb_path_ops)",
             "CREATE TABLE changes (seq bigserial PRIMARY KEY, collection text NOT NULL, id text "
             "NOT NULL, body text, at timestamptz NOT NULL DEFAULT now())",
             "CREATE INDEX changes_at ON changes (at)",
             "CREATE TABLE secrets (name text PRIMARY KEY, value text NOT NULL)",
             "CREATE TABLE job_progress (job text PRIMARY KEY, position bigint NOT NULL)",
             "INSERT INTO schema_version (version) VALUES (1)",
             "INSERT INTO documents (collection, id, body) VALUES ('m', 'old', "
             "'{\"roomId\":\"00001\",\"b\":1,\"a\":2}')",
             "INSERT INTO changes (collection, id, body) VALUES ('m', 'old', "
             "'{\"roomId\":\"00001\",\"b\":1,\"a\":2}')",
         }) {
        // Each statement commits by itself, so this connection holds no table locks when the store
        // starts changing the schema.
        sql->Exec(statement);
    }
    PostgresDocumentStore store(database);
    const auto old = store.Get({"m", "old"});
    ASSERT_TRUE(old);
    // The member order shows that the body text survived as written: jsonb would give back a, b,
    // roomId.
    EXPECT_EQ(old->dump(), R"({"roomId":"00001","b":1,"a":2})");
    // Asked before anything new is written, so the match comes from the migrated row alone.
    EXPECT_EQ(Ids(store.Query({"m", {{{"roomId"}, "00001"}}, std::nullopt})),
              std::vector<std::string>{"old"});
    store.Set({"m", "new"}, Json{{"roomId", "00001"}}, Unguarded());
    store.Flush();
    EXPECT_EQ(Ids(store.Query({"m", {{{"roomId"}, "00001"}}, std::nullopt})),
              (std::vector<std::string>{"new", "old"}));
    // The change logged before the migration has no writer on record; the new one has.
    const auto changes = store.ChangesSince(0);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes[0].key.id, "old");
    EXPECT_EQ(changes[0].transaction, 0U);
    EXPECT_EQ(changes[1].key.id, "new");
    EXPECT_NE(changes[1].transaction, 0U);
    // The version rises from the 1 inserted above to 3; a further schema step has to change this
    // number too.
    EXPECT_EQ(sql->Exec("SELECT MAX(version) FROM schema_version").Text(0, 0), "3");
}

}  // namespace
}  // namespace Zelbar::Backend::Store
