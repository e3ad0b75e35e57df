#include "Store/PostgresJobLeases.h"

#include <QDebug>

#include "Store/StoreError.h"

namespace Zelbar::Backend::Store {

PostgresJobLeases::PostgresJobLeases(std::string connectionString,
                                     std::chrono::milliseconds retryInterval)
    : _connectionString(std::move(connectionString)), _retryInterval(retryInterval) {
    // A lock lost with its connection must not be believed held for long.
    _checkTimer.setInterval(std::chrono::seconds(1));
    _checkTimer.callOnTimeout([this] { Check(); });
    _checkTimer.start();
}

bool PostgresJobLeases::Holds(const std::string& job) {
    if (_held.contains(job)) {
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    auto& next = _nextTry[job];
    if (now < next) {
        return false;
    }
    next = now + _retryInterval;
    try {
        if (TryLock(job)) {
            _held.insert(job);
            qInfo().noquote() << "this instance now runs" << QString::fromStdString(job);
            return true;
        }
    } catch (const StoreError& e) {
        qWarning().noquote() << "cannot take job" << QString::fromStdString(job) << e.what();
        Lose();
    }
    return false;
}

bool PostgresJobLeases::TryLock(const std::string& job) {
    if (!_connection) {
        _connection = std::make_unique<PgConnection>(_connectionString);
        _notifier = std::make_unique<QSocketNotifier>(_connection->Socket(), QSocketNotifier::Read);
        // The database closing the connection shows as the socket becoming readable.
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, [this] {
            _connection->ConsumeNotifications();
            if (_connection->Broken()) {
                Lose();
            }
        });
    }
    const auto rows = _connection->Exec(
        "SELECT pg_try_advisory_lock(hashtext('zelbar-job'), hashtext($1))", {job});
    return rows.Text(0, 0) == "t";
}

void PostgresJobLeases::Check() {
    if (!_connection) {
        return;
    }
    try {
        _connection->Exec("SELECT 1");
    } catch (const StoreError&) {
        Lose();
    }
}

void PostgresJobLeases::Lose() {
    if (!_held.empty()) {
        qWarning() << "lost the database connection; this instance runs no jobs until it has it"
                      " again";
    }
    _held.clear();
    // This may run from the notifier's own signal.
    if (_notifier) {
        _notifier->setEnabled(false);  // before its socket closes
        _notifier.release()->deleteLater();
    }
    _connection.reset();
}

}  // namespace Zelbar::Backend::Store
