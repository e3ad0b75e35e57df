#pragma once

#include <gtest/gtest.h>

#include <QString>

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

}  // namespace Zelbar::Backend::Tests
