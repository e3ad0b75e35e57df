#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Functions/JobLeases.h"
#include "Store/PgConnection.h"

namespace Zelbar::Backend::Store {

// A job is held through a session advisory lock on a connection of its own: PostgreSQL gives
// each lock to one session at a time and frees it the moment that session ends, so when an
// instance dies (or loses the database) another takes its jobs over at its next try, within a
// retry interval.
class PostgresJobLeases final : public Functions::JobLeases {
public:
    explicit PostgresJobLeases(
        std::string connectionString,
        std::chrono::milliseconds retryInterval = std::chrono::milliseconds(500));

    bool Holds(const std::string& job) override;
    void NoteProgress(const std::string& job, std::uint64_t change) override;
    std::optional<std::uint64_t> Progress(const std::string& job) override;

private:
    bool TryLock(const std::string& job);
    void Check();
    void Lose();
    void SaveProgress();

    std::string _connectionString;
    std::chrono::milliseconds _retryInterval;
    std::unique_ptr<PgConnection> _connection;
    std::unique_ptr<QSocketNotifier> _notifier;
    QTimer _checkTimer;
    std::set<std::string> _held;
    std::set<std::string> _fresh;  // held, but no progress noted yet
    std::map<std::string, std::chrono::steady_clock::time_point> _nextTry;
    std::map<std::string, std::uint64_t> _unsavedProgress;
};

}  // namespace Zelbar::Backend::Store
