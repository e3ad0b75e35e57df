/*
 * Runs SQL over one libpq connection, a statement at a time through Exec or as a batch through
 * Pipeline. Both have Prepared prepare a text on first use and keep its name in _prepared for the
 * connection's life. Notifications that came in along with replies are gathered into _notified,
 * which stays set until TakeNotified clears it. A failed statement surfaces as an exception once
 * its replies have been read.
 */
#include "Store/PgConnection.h"

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {

namespace {
// libpq reports notices (such as "relation already exists, skipping") on stderr by default.
void IgnoreNotice(void*, const char*) {}

// The pointers lead into `parameters`, which must outlive the libpq call that uses them. A missing
// value becomes a null pointer, which libpq sends as SQL NULL; an empty string stays an empty
// string.
std::vector<const char*> ValuesOf(const PgConnection::Parameters& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        values.push_back(parameter ? parameter->c_str() : nullptr);
    }
    return values;
}

// PostgreSQL prepares only these; transaction control and NOTIFY go as they are.
bool CanPrepare(const std::string& sql) {
    // The match is exact, capitals and trailing space included: "SELECT body ..." is prepared,
    // while "select body ..." or "WITH ..." is sent as plain text.
    for (const char* verb : {"SELECT ", "INSERT ", "DELETE ", "UPDATE "}) {
        if (sql.rfind(verb, 0) == 0) {
            return true;
        }
    }
    return false;
}
}  // namespace

PgConnection::PgConnection(const std::string& connectionString)
    : _connection(PQconnectdb(connectionString.c_str())) {
    if (PQstatus(_connection) != CONNECTION_OK) {
        // Copied first, because PQfinish frees the buffer the message lies in. The destructor does
        // not run when a constructor throws, so the connection is closed here.
        const std::string message = PQerrorMessage(_connection);
        PQfinish(_connection);
        throw StoreError("internal", "cannot connect to PostgreSQL: " + message);
    }
    PQsetNoticeProcessor(_connection, &IgnoreNotice, nullptr);
}

PgConnection::~PgConnection() {
    PQfinish(_connection);
}

const std::string* PgConnection::Prepared(const std::string& sql) {
    if (!CanPrepare(sql) || _plannedEachTime.contains(sql)) {
        return nullptr;
    }
    const auto found = _prepared.find(sql);
    if (found != _prepared.end()) {
        return &found->second;
    }
    // Entries are never removed, so the size gives an unused name: "s0", "s1" and so on. A failed
    // preparation stores nothing, and its number is taken again.
    auto name = "s" + std::to_string(_prepared.size());
    PgResult prepared(PQprepare(_connection, name.c_str(), sql.c_str(), 0, nullptr));
    if (prepared.Status() != PGRES_COMMAND_OK) {
        throw StoreError("internal", "PostgreSQL: " + prepared.ErrorMessage());
    }
    // Growth of an unordered_map does not move its elements, so the returned pointer stays good
    // while further statements are added.
    return &_prepared.emplace(sql, std::move(name)).first->second;
}

PgResult PgConnection::Exec(const std::string& sql, const Parameters& parameters) {
    const auto values = ValuesOf(parameters);
    const auto* name = Prepared(sql);
    PgResult result(name ? PQexecPrepared(_connection, name->c_str(),
                                          static_cast<int>(values.size()), values.data(), nullptr,
                                          nullptr, 0)
                         : PQexecParams(_connection, sql.c_str(), static_cast<int>(values.size()),
                                        nullptr, values.data(), nullptr, nullptr, 0));
    // Comes before the status check, so that a notification read along with a failed statement's
    // reply still counts.
    DrainNotifications();
    const auto status = result.Status();
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError("internal", "PostgreSQL: " + result.ErrorMessage());
    }
    return result;
}

void PgConnection::Send(const Statement& statement) {
    const auto values = ValuesOf(statement.parameters);
    // Looks the name up without preparing, since the connection is already in pipeline mode here;
    // a text without a name goes out with its SQL.
    const auto* name =
        _prepared.find(statement.sql) != _prepared.end() ? &_prepared.at(statement.sql) : nullptr;
    if (name) {
        PQsendQueryPrepared(_connection, name->c_str(), static_cast<int>(values.size()),
                            values.data(), nullptr, nullptr, 0);
    } else {
        PQsendQueryParams(_connection, statement.sql.c_str(), static_cast<int>(values.size()),
                          nullptr, values.data(), nullptr, nullptr, 0);
    }
}

std::vector<PgResult> PgConnection::Pipeline(const std::vector<Statement>& statements) {
    // Prepared beforehand: a pipeline cannot wait for a preparation's reply. A transaction in
    // error refuses preparations too; the pipeline's first statements roll it back to its
    // savepoint, and the new statements after them go unprepared this once.
    if (PQtransactionStatus(_connection) != PQTRANS_INERROR) {
        for (const auto& statement : statements) {
            Prepared(statement.sql);
        }
    }
    if (!PQenterPipelineMode(_connection)) {
        throw StoreError("internal", std::string("PostgreSQL: ") + PQerrorMessage(_connection));
    }
    for (const auto& statement : statements) {
        Send(statement);
    }
    // Ends the batch and has the server flush its replies, which the loop below waits for. After a
    // failure the server skips statements up to this point.
    PQpipelineSync(_connection);
    std::vector<PgResult> results;
    std::optional<std::string> failure;
    std::string failedState;
    std::size_t failed = 0;
    bool lost = false;
    for (std::size_t i = 0; i < statements.size() && !lost; ++i) {
        PGresult* raw = PQgetResult(_connection);
        if (!raw) {
            if (!failure) {
                failure = std::string("PostgreSQL: ") + PQerrorMessage(_connection);
                failed = i;
            }
            lost = true;
            break;
        }
        results.emplace_back(raw);
        // Each statement's replies end with a null.
        while (PGresult* extra = PQgetResult(_connection)) {
            // Left unread, these would be taken for the next statement's reply and shift all later
            // positions.
            PQclear(extra);
        }
        const auto status = results.back().Status();
        // Skipped statements also come back with a status that is not OK, so only the first
        // failure is kept. If the second of three fails, the third reports as aborted and `failed`
        // stays 1.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !failure) {
            failure = "PostgreSQL: " + results.back().ErrorMessage();
            failedState = results.back().SqlState();
            failed = i;
        }
        lost = Broken();
    }
    // Reached when the connection broke after a good reply: with two replies out of five, `failed`
    // is 2, the first statement left unanswered.
    if (!failure && results.size() < statements.size()) {
        failure = std::string("PostgreSQL: the connection was lost");
        failed = results.size();
    }
    if (!lost) {
        // The sync point has a reply of its own, and libpq refuses to leave pipeline mode while it
        // is unread.
        if (PGresult* sync = PQgetResult(_connection)) {
            PQclear(sync);
        }
    }
    PQexitPipelineMode(_connection);
    DrainNotifications();
    if (failure) {
        // Thrown only after leaving pipeline mode, so that a connection still standing can take a
        // ROLLBACK through Exec.
        throw PipelineError(*failure, failed, failedState);
    }
    return results;
}

bool PgConnection::ConsumeNotifications() {
    if (!PQconsumeInput(_connection)) {
        return false;
    }
    DrainNotifications();
    // Also true for a notification that came earlier with a statement's reply and has not been
    // taken yet.
    return _notified;
}

void PgConnection::DrainNotifications() {
    while (PGnotify* notification = PQnotifies(_connection)) {
        // Our own NOTIFYs come back too; we know of those commits already.
        _notified = _notified || notification->be_pid != PQbackendPID(_connection);
        PQfreemem(notification);
    }
}

}  // namespace Zelbar::Backend::Store
