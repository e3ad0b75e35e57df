#pragma once

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {

// A pipeline's failure, with the position of the statement that failed (those after it were
// skipped).
class PipelineError : public StoreError {
public:
    PipelineError(const std::string& message, std::size_t failed, std::string sqlState = {})
        : StoreError("internal", message), _failed(failed), _sqlState(std::move(sqlState)) {}

    std::size_t Failed() const { return _failed; }
    // The database's error code of the failed statement; empty when the connection failed.
    const std::string& SqlState() const { return _sqlState; }

private:
    std::size_t _failed;
    std::string _sqlState;
};

// The rows of one statement; text format only.
class PgResult {
public:
    explicit PgResult(PGresult* result) : _result(result, &PQclear) {}

    ExecStatusType Status() const { return PQresultStatus(_result.get()); }
    std::string ErrorMessage() const { return PQresultErrorMessage(_result.get()); }
    std::string SqlState() const {
        const char* code = PQresultErrorField(_result.get(), PG_DIAG_SQLSTATE);
        return code ? code : "";
    }
    int Rows() const { return PQntuples(_result.get()); }
    bool IsNull(int row, int column) const { return PQgetisnull(_result.get(), row, column); }
    std::string Text(int row, int column) const {
        return {PQgetvalue(_result.get(), row, column),
                static_cast<std::size_t>(PQgetlength(_result.get(), row, column))};
    }

private:
    std::unique_ptr<PGresult, decltype(&PQclear)> _result;
};

// One libpq connection. Statements take their values as parameters, never spliced into the
// SQL text. A failed statement throws StoreError "internal"; Broken() then says whether the
// connection itself was lost.
class PgConnection {
public:
    using Parameters = std::vector<std::optional<std::string>>;

    // Throws StoreError when the database cannot be reached. The connection string is never
    // put in a message: it may hold a password.
    explicit PgConnection(const std::string& connectionString);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    struct Statement {
        std::string sql;
        Parameters parameters;
    };

    PgResult Exec(const std::string& sql, const Parameters& parameters = {});
    // This statement is planned at every use, for its values and the tables' present size,
    // instead of once for the connection: a plan made while a table was nearly empty may not
    // suit it grown.
    void PlanEachTime(const std::string& sql) { _plannedEachTime.insert(sql); }
    // Sends the statements at once and then reads their replies: one round trip for all.
    // After a statement fails the rest are skipped, and PipelineError tells which failed.
    std::vector<PgResult> Pipeline(const std::vector<Statement>& statements);
    bool Broken() const { return PQstatus(_connection) != CONNECTION_OK; }
    int Socket() const { return PQsocket(_connection); }
    // Reads what the server sent unasked; true when a notification arrived. False, with
    // Broken() set, when the connection is gone.
    bool ConsumeNotifications();
    // Whether a notification came in (read along with some statement's reply, or by
    // ConsumeNotifications) since the last call.
    bool TakeNotified() { return std::exchange(_notified, false); }

private:
    void DrainNotifications();
    // The name of the statement prepared for sql (preparing it on first use), or nullptr for
    // statements PostgreSQL cannot prepare (transaction control, NOTIFY).
    const std::string* Prepared(const std::string& sql);
    void Send(const Statement& statement);

    PGconn* _connection;
    bool _notified = false;
    // Parsed and planned once per connection instead of at every use.
    std::unordered_map<std::string, std::string> _prepared;
    std::unordered_set<std::string> _plannedEachTime;
};

}  // namespace Zelbar::Backend::Store
