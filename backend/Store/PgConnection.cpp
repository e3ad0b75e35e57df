#include "Store/PgConnection.h"

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {

namespace {
// libpq reports notices (such as "relation already exists, skipping") on stderr by default.
void IgnoreNotice(void*, const char*) {}
}  // namespace

PgConnection::PgConnection(const std::string& connectionString)
    : _connection(PQconnectdb(connectionString.c_str())) {
    if (PQstatus(_connection) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(_connection);
        PQfinish(_connection);
        throw StoreError("internal", "cannot connect to PostgreSQL: " + message);
    }
    PQsetNoticeProcessor(_connection, &IgnoreNotice, nullptr);
}

PgConnection::~PgConnection() {
    PQfinish(_connection);
}

PgResult PgConnection::Exec(const std::string& sql, const Parameters& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        values.push_back(parameter ? parameter->c_str() : nullptr);
    }
    PgResult result(PQexecParams(_connection, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                 values.data(), nullptr, nullptr, 0));
    DrainNotifications();
    const auto status = result.Status();
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError("internal", "PostgreSQL: " + result.ErrorMessage());
    }
    return result;
}

std::vector<PgResult> PgConnection::Pipeline(const std::vector<Statement>& statements) {
    if (!PQenterPipelineMode(_connection)) {
        throw StoreError("internal", std::string("PostgreSQL: ") + PQerrorMessage(_connection));
    }
    for (const auto& statement : statements) {
        std::vector<const char*> values;
        for (const auto& parameter : statement.parameters) {
            values.push_back(parameter ? parameter->c_str() : nullptr);
        }
        PQsendQueryParams(_connection, statement.sql.c_str(), static_cast<int>(values.size()),
                          nullptr, values.data(), nullptr, nullptr, 0);
    }
    PQpipelineSync(_connection);
    std::vector<PgResult> results;
    std::optional<std::string> failure;
    bool lost = false;
    for (std::size_t i = 0; i < statements.size() && !lost; ++i) {
        PGresult* raw = PQgetResult(_connection);
        if (!raw) {
            failure = failure.value_or(std::string("PostgreSQL: ") + PQerrorMessage(_connection));
            lost = true;
            break;
        }
        results.emplace_back(raw);
        // Each statement's replies end with a null.
        while (PGresult* extra = PQgetResult(_connection)) {
            PQclear(extra);
        }
        const auto status = results.back().Status();
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !failure) {
            failure = "PostgreSQL: " + results.back().ErrorMessage();
        }
        lost = Broken();
    }
    if (!lost) {
        if (PGresult* sync = PQgetResult(_connection)) {
            PQclear(sync);
        }
    }
    PQexitPipelineMode(_connection);
    DrainNotifications();
    if (failure) {
        throw StoreError("internal", *failure);
    }
    return results;
}

bool PgConnection::ConsumeNotifications() {
    if (!PQconsumeInput(_connection)) {
        return false;
    }
    DrainNotifications();
    return _notified;
}

void PgConnection::DrainNotifications() {
    while (PGnotify* notification = PQnotifies(_connection)) {
        _notified = true;
        PQfreemem(notification);
    }
}

}  // namespace Zelbar::Backend::Store
