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
