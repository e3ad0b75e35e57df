#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "PostgresServer.h"

namespace Zelbar::Backend::Tests {

// A test of the PostgreSQL variant (ZELBAR_TEST_STORE=postgresql): skipped in the plain run,
// on the shared cluster in the variant. A subclass's SetUp calls this one first and returns
// when IsSkipped() or HasFatalFailure().
class PostgresTest : public testing::Test {
public:
    static bool InPostgresVariant() {
        return qEnvironmentVariable("ZELBAR_TEST_STORE") == u"postgresql";
    }
    static constexpr const char* SkipReason =
        "runs in the PostgreSQL variant (ZELBAR_TEST_STORE=postgresql)";

protected:
    void SetUp() override {
        if (!InPostgresVariant()) {
            GTEST_SKIP() << SkipReason;
        }
        postgres = PostgresServer::Shared();
        ASSERT_NE(postgres, nullptr) << PostgresServer::Reason().toStdString();
    }

    PostgresServer* postgres = nullptr;
};

// A PostgresTest with a database of its own. A subclass lets go of its connections to it in
// its TearDown before calling this one's, which drops it.
class PostgresDatabaseTest : public PostgresTest {
protected:
    void SetUp() override {
        PostgresTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        database = postgres->CreateDatabase();
    }

    void TearDown() override {
        if (!database.empty()) {
            postgres->DropDatabase(database);
        }
    }

    std::string database;
};

}  // namespace Zelbar::Backend::Tests
