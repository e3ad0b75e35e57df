/*
 * Checkpoints a SQLite database's write-ahead log at a fixed interval, on a thread and connection
 * of its own, until the destructor stops it.
 */
#include "Store/SqliteCheckpointer.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace Zelbar::Backend::Store {

SqliteCheckpointer::SqliteCheckpointer(QString databaseFile, std::chrono::milliseconds interval)
    : _databaseFile(std::move(databaseFile)), _interval(interval), _thread([this] { Run(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the mutex, so the thread cannot miss the wake between testing the flag and
        // going to sleep.
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SqliteCheckpointer::Run() {
    // A Qt SQL connection belongs to the thread that opened it.
    const auto name = QUuid::createUuid().toString();
    {
        auto database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(_databaseFile);
        if (!database.open()) {
            qWarning().noquote() << "checkpoints: cannot open the store:"
                                 << database.lastError().text();
        } else {
            std::unique_lock lock(_mutex);
            // False after a full interval without a stop, so the first checkpoint comes one
            // interval after opening.
            while (!_wake.wait_for(lock, _interval, [this] { return _stopping; })) {
                // Lets the destructor set the flag during a checkpoint; its join still waits for
                // that one to finish.
                lock.unlock();
                QSqlQuery checkpoint(database);
                if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"))) {
                    qWarning().noquote() << "checkpoint failed:" << checkpoint.lastError().text();
                }
                lock.lock();
            }
        }
        database.close();
    }
    // Qt requires the connection's handles to be gone first, hence the inner block.
    QSqlDatabase::removeDatabase(name);
}

}  // namespace Zelbar::Backend::Store
