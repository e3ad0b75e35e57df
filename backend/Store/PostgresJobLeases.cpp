/*
 * Decides which jobs this instance runs by taking advisory locks on one connection, opened at the
 * first attempt. Holds answers from memory once a lock is taken, while a one-second timer writes
 * noted progress and probes the connection. A StoreError while locking, saving or probing ends in
 * Lose, which forgets all held jobs and drops the connection, so the next permitted Holds starts
 * afresh.
 */
#include "Store/PostgresJobLeases.h"

#include <QDebug>
#include <utility>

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
    // Set before the attempt, so a refusal and an exception both wait out the interval: with 500
    // ms, a failure at 0 makes calls for that job return false without a round trip until 500.
    next = now + _retryInterval;
    try {
        if (TryLock(job)) {
            _held.insert(job);
            _fresh.insert(job);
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
                // Resets _connection, so nothing in this handler may use it afterwards.
                Lose();
            }
        });
    }
    // The try variant returns at once instead of blocking the event loop until the other holder
    // ends.
    const auto rows = _connection->Exec(
        "SELECT pg_try_advisory_lock(hashtext('zelbar-job'), hashtext($1))", {job});
    return rows.Text(0, 0) == "t";
}

void PostgresJobLeases::NoteProgress(const std::string& job, std::uint64_t change) {
    if (!_held.contains(job)) {
        return;
    }
    // Only the newest position per job is kept: noting 5 and then 9 between two saves writes just
    // 9.
    _unsavedProgress[job] = change;
    // A successor must find at least where this holder began, however soon it dies.
    if (_fresh.erase(job) > 0) {
        try {
            SaveProgress();
        } catch (const StoreError& e) {
            qWarning().noquote() << "cannot note the progress of" << QString::fromStdString(job)
                                 << e.what();
            Lose();
        }
    }
}

// Reads the saved row, so a position still in _unsavedProgress does not show. A failed read gives
// nullopt, as an absent row does, and leaves the leases alone; the next Check finds out whether
// the connection is gone.
std::optional<std::uint64_t> PostgresJobLeases::Progress(const std::string& job) {
    try {
        if (!_connection) {
            return std::nullopt;
        }
        const auto rows =
            _connection->Exec("SELECT position FROM job_progress WHERE job = $1", {job});
        if (rows.Rows() == 0) {
            return std::nullopt;
        }
        return std::stoull(rows.Text(0, 0));
    } catch (const StoreError& e) {
        qWarning().noquote() << "cannot read the progress of" << QString::fromStdString(job)
                             << e.what();
        return std::nullopt;
    }
}

// Written behind, once a second: a holder dying loses at most that much, which its successor
// does again.
void PostgresJobLeases::SaveProgress() {
    // Emptied before writing. If a write throws, the remaining notes go too, but both callers then
    // call Lose, which would discard them anyway.
    for (const auto& [job, change] : std::exchange(_unsavedProgress, {})) {
        if (_held.contains(job)) {
            _connection->Exec(
                "INSERT INTO job_progress (job, position) VALUES ($1, $2) ON CONFLICT (job) DO "
                "UPDATE SET position = EXCLUDED.position",
                {job, std::to_string(change)});
        }
    }
}

void PostgresJobLeases::Check() {
    if (!_connection) {
        return;
    }
    try {
        SaveProgress();
        // Finds a dead connection even when there was no progress to write.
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
    // _nextTry stays, so reconnecting keeps to the retry interval.
    _held.clear();
    _fresh.clear();
    _unsavedProgress.clear();
    // This may run from the notifier's own signal.
    if (_notifier) {
        _notifier->setEnabled(false);  // before its socket closes
        // Deleting it here could destroy the notifier while its signal is still being delivered;
        // deleteLater waits for the event loop.
        _notifier.release()->deleteLater();
    }
    _connection.reset();
}

}  // namespace Zelbar::Backend::Store
