/*
 * Runs each test once on SQLite and once on PostgreSQL through the DocumentStore interface. The
 * fixture opens an empty store per test and records every reported change as text, so tests can
 * check both what is stored and what the observer was told. Writes are followed by Flush before
 * the recorded changes are compared, since changes are reported on commit.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PostgresTest.h"
#include "Store/PostgresDocumentStore.h"
#include "Store/QueryEvaluator.h"
#include "Store/SqliteDocumentStore.h"

namespace Zelbar::Backend::Store {
namespace {

using Tests::PostgresServer;

// Both engines behind the one interface, held to the same behaviour.
class DocumentStoreTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "sqlite") {
            store = std::make_unique<SqliteDocumentStore>(folder.filePath("test.sqlite"));
        } else {
            if (!Tests::PostgresTest::InPostgresVariant()) {
                // Skipping returns from SetUp with no store made; the test body is then not run,
                // but TearDown is.
                GTEST_SKIP() << Tests::PostgresTest::SkipReason;
            }
            postgres = PostgresServer::Shared();
            ASSERT_NE(postgres, nullptr) << PostgresServer::Reason().toStdString();
            // The server is shared between tests, the database is not, so no test sees another's
            // documents.
            database = postgres->CreateDatabase();
            store = std::make_unique<PostgresDocumentStore>(database);
        }
        store->SetChangeObserver([this](const DocumentChange& change) {
            // Reads dataText without a check, so both engines have to supply it, for deletions
            // too.
            changes.push_back(change.key.id + "=" + *change.dataText);
        });
    }

    void TearDown() override {
        // The store goes first: PostgreSQL refuses to drop a database that still has sessions.
        store.reset();
        // Empty with SQLite and after a skip, when postgres is null as well.
        if (!database.empty()) {
            postgres->DropDatabase(database);
        }
    }

    // Keeps the order the store answered in, so comparing the result checks the order even of
    // queries that ask for none.
    std::vector<std::string> Ids(const DocumentQuery& query) {
        std::vector<std::string> ids;
        for (const auto& document : store->Query(query)) {
            ids.push_back(document.id);
        }
        return ids;
    }

    // Declared before the store, so the folder outlives the file opened in it.
    QTemporaryDir folder;
    PostgresServer* postgres = nullptr;
    std::string database;
    std::unique_ptr<DocumentStore> store;
    std::vector<std::string> changes;
};

TEST_P(DocumentStoreTest, WholePartialAndDottedWritesKeepMemberOrderAndCommitTogether) {
    store->Set({"c", "d"}, Json::parse(R"({"z":1,"a":{"y":1,"b":2}})"), Unguarded());
    // Traced: a.b turns from 2 to 3 in its old place after y, a.new is appended behind it, and the
    // $delete marker removes z instead of being stored.
    const auto after = store->Update({"c", "d"},
                                     {{{"a", "b"}, 3},
                                      {{"a", "new"}, Json::parse(R"({"deep":true})")},
                                      {{"z"}, Json::parse(R"({"$delete":true})")}},
                                     Unguarded());
    EXPECT_EQ(after.dump(), R"({"a":{"y":1,"b":3,"new":{"deep":true}}})");
    // Set by the callback, so the check after Flush proves that it ran before Flush returned.
    bool told = false;
    store->WhenDurable([&](bool committed) {
        EXPECT_TRUE(committed);
        // The observer hears of a commit before its writes are acknowledged.
        EXPECT_EQ(changes.size(), 2u);
        told = true;
    });
    store->Flush();
    EXPECT_TRUE(told);
    // Compared as text, because the dump also shows the order of the members.
    EXPECT_EQ(store->Get({"c", "d"})->dump(), after.dump());
    EXPECT_EQ(changes,
              (std::vector<std::string>{R"(d={"z":1,"a":{"y":1,"b":2}})", "d=" + after.dump()}));
    store->Delete({"c", "d"}, Unguarded());
    store->Flush();
    EXPECT_FALSE(store->Get({"c", "d"}));
    EXPECT_EQ(changes.back(), "d=null");
}

// A good write is pending when two bad ones follow, and another good one comes after them; a
// single Flush then has to commit just the good two.
TEST_P(DocumentStoreTest, ARefusedOrFailedWriteUndoesOnlyItself) {
    store->Set({"c", "kept"}, {{"n", 1}}, Unguarded());
    EXPECT_THROW(
        store->Set({"c", "refused"}, {{"n", 2}},
                   [](const auto&, const auto&) { throw StoreError("permission-denied", "no"); }),
        StoreError);
    try {
        // The guard lets everything through, so the error can only come from the document being
        // missing.
        store->Update({"c", "missing"}, {{{"n"}, 3}}, Unguarded());
        ADD_FAILURE() << "updated a missing document";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Code(), "not-found");
    }
    const auto added = store->Add("c", {{"n", 4}}, Unguarded());
    store->Flush();
    EXPECT_TRUE(store->Get({"c", "kept"}));
    EXPECT_FALSE(store->Get({"c", "refused"}));
    EXPECT_FALSE(store->Get({"c", "missing"}));
    EXPECT_EQ((*store->Get({"c", added}))["n"], 4);
    // The whole list is compared: the refused and the failed write must not be reported either.
    EXPECT_EQ(changes, (std::vector<std::string>{R"(kept={"n":1})", added + R"(={"n":4})"}));
}

// The engine's filtering and ordering against the evaluator's, on values of every kind.
TEST_P(DocumentStoreTest, QueriesFilterAndOrderAsTheEvaluatorDoes) {
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"a", R"({"v":2,"k":"x","m":{"t":1}})"},
        {"b", R"({"v":10,"k":"x"})"},
        {"c", R"({"v":1.5,"k":"y","m":{"t":1}})"},
        {"d", R"({"v":"b","k":"x"})"},
        {"e", R"({"v":"a","k":"x"})"},
        {"f", R"({"v":"B","k":"x"})"},
        {"g", R"({"v":null,"k":"x"})"},
        {"h", R"({"v":true,"k":"x"})"},
        {"i", R"({"v":false,"k":"x"})"},
        {"j", R"({"v":{"$timestamp":"2024-01-02T00:00:00.000Z"},"k":"x"})"},
        {"k", R"({"v":{"$timestamp":"2023-12-31T00:00:00.000Z"},"k":"x"})"},
        {"l", R"({"v":[1,2],"k":"x"})"},
        {"m", R"({"v":{"other":1},"k":"x"})"},
        {"n", R"({"k":"x"})"},
        {"o", R"({"v":2,"k":"x"})"},
        {"p", R"({"v":-3,"k":"z","m":{"t":2}})"},
    };
    // "u" holds the same documents, left out of the content index where there is one.
    store->DeclareUnindexedCollection("u");
    std::vector<StoredDocument> stored;
    for (const auto& [id, text] : documents) {
        store->Set({"q", id}, Json::parse(text), Unguarded());
        store->Set({"u", id}, Json::parse(text), Unguarded());
        // The same ids under a third collection, so an answer that strayed outside the queried
        // collection would show extra ids.
        store->Set({"other", id}, Json::parse(text), Unguarded());
        stored.push_back({id, Json::parse(text)});
    }
    store->Flush();
    // The values probe near misses: 2 against 2.0, "b" against "B", a filter on the whole map m
    // against one on m.t inside it. Documents a and o share v = 2, which tests how ties are
    // ordered, and n has no v at all.
    const std::vector<DocumentQuery> queries = {
        {"q", {}, std::nullopt},
        {"q", {}, Ordering{{"v"}, false}},
        {"q", {}, Ordering{{"v"}, true}},
        {"q", {{{"k"}, "x"}}, Ordering{{"v"}, false}},
        {"q", {{{"v"}, 2}}, std::nullopt},
        {"q", {{{"v"}, 2.0}}, std::nullopt},
        {"q", {{{"m", "t"}, 1}}, Ordering{{"v"}, true}},
        {"q", {{{"m"}, Json{{"t", 2}}}}, std::nullopt},
        {"q", {{{"v"}, Json::parse(R"([1,2])")}}, std::nullopt},
        {"q", {{{"v"}, Json::parse(R"({"$timestamp":"2024-01-02T00:00:00.000Z"})")}}, std::nullopt},
        {"q", {{{"k"}, "x"}, {{"v"}, "b"}}, std::nullopt},
        {"q", {{{"k"}, "none"}}, std::nullopt},
        {"q", {}, Ordering{{"m", "t"}, false}},
    };
    for (std::size_t i = 0; i < queries.size(); ++i) {
        std::vector<std::string> expected;
        for (const auto& document : QueryEvaluator::Evaluate(queries[i], stored)) {
            expected.push_back(document.id);
        }
        EXPECT_EQ(Ids(queries[i]), expected) << "query " << i;
        // Only the collection changes, so the same expected ids hold for both copies.
        auto unindexed = queries[i];
        unindexed.collection = "u";
        EXPECT_EQ(Ids(unindexed), expected) << "query " << i << " of the unindexed collection";
    }
}

// Declared members may be searched through an index: the answers must stay the evaluator's
// while values move, vanish, are refused or were stored before the declaration.
TEST_P(DocumentStoreTest, QueriesOnDeclaredMembersFollowEveryWrite) {
    // Committed before any member is declared, so an index made later has to take in documents
    // that already exist.
    store->Set({"m", "before"},
               Json::parse(R"({"type":"room","players":{"p1":{"playerId":"p1"}}})"), Unguarded());
    store->Flush();
    for (const auto& path : std::vector<std::vector<std::string>>{
             {"type"}, {"open"}, {"players", "", "playerId"}, {"roomId"}}) {
        store->DeclareQueriedMember("m", path);
        store->DeclareQueriedMember("m", path);  // again, as every start does
    }
    store->Set({"m", "a"}, Json::parse(R"({"type":"room","open":true,"roomId":"00001",
                               "players":{"p1":{"playerId":"p1"},"p2":{"playerId":"p2"}}})"),
               Unguarded());
    // The string "true" and the number 1 sit beside a's true and "00001"; the cases below check
    // that a search keeps the types apart.
    store->Set({"m", "b"}, Json::parse(R"({"type":"room","open":"true","roomId":1})"), Unguarded());
    store->Set({"m", "c"}, Json::parse(R"({"type":"solo","roomId":"00001"})"), Unguarded());
    // Moves c from "00001" to "00002", so it must leave the first answer and appear in the second.
    store->Update({"m", "c"}, {{{"roomId"}, "00002"}}, Unguarded());
    store->Set({"m", "gone"}, Json::parse(R"({"type":"room","roomId":"00003"})"), Unguarded());
    // Set and deleted with no Flush between, so "00003" must find nothing.
    store->Delete({"m", "gone"}, Unguarded());
    // The guard refuses the new roomId, so a must still be found under "00001" and not under
    // "00009".
    EXPECT_THROW(store->Update({"m", "a"}, {{{"roomId"}, "00009"}},
                               [](const auto&, const auto&) {
                                   throw StoreError("permission-denied", "refused");
                               }),
                 StoreError);
    store->Flush();
    // Asking for "p1" as the playerId of p2 finds nothing, although a holds "p1" under another
    // player: a match anywhere in the map is not enough. Answers are expected in id order, so
    // "before" comes last although it was stored first.
    const std::vector<std::pair<DocumentQuery, std::vector<std::string>>> cases = {
        {{"m", {{{"type"}, "room"}}, std::nullopt}, {"a", "b", "before"}},
        {{"m", {{{"players", "p1", "playerId"}, "p1"}}, std::nullopt}, {"a", "before"}},
        {{"m", {{{"players", "p2", "playerId"}, "p1"}}, std::nullopt}, {}},
        {{"m", {{{"type"}, "room"}, {{"players", "p2", "playerId"}, "p2"}}, std::nullopt}, {"a"}},
        {{"m", {{{"open"}, true}}, std::nullopt}, {"a"}},
        {{"m", {{{"open"}, "true"}}, std::nullopt}, {"b"}},
        {{"m", {{{"roomId"}, "00001"}}, std::nullopt}, {"a"}},
        {{"m", {{{"roomId"}, "00002"}}, std::nullopt}, {"c"}},
        {{"m", {{{"roomId"}, "00003"}}, std::nullopt}, {}},
        {{"m", {{{"roomId"}, "00009"}}, std::nullopt}, {}},
        {{"m", {{{"roomId"}, 1}}, std::nullopt}, {"b"}},
    };
    for (const auto& [query, expected] : cases) {
        // Each case has at least one filter, which front() needs; the first one's value labels a
        // failure.
        EXPECT_EQ(Ids(query), expected) << query.filters.front().value.dump();
    }
}

// SetUp takes any value but "sqlite" as PostgreSQL. The value also becomes part of the test's
// name, where GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, DocumentStoreTest, testing::Values("sqlite", "postgresql"),
                         [](const testing::TestParamInfo<std::string>& engine) {
                             return engine.param;
                         });

}  // namespace
}  // namespace Zelbar::Backend::Store
