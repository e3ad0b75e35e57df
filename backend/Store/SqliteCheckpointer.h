#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Zelbar::Backend::Store {

// Copies the WAL back into the database file on a thread of its own, with a connection of its
// own. Left to SQLite, that copy (and its disk syncs) ran inside whichever commit crossed the
// WAL's size mark, stalling the event loop and every request behind it for tens to hundreds
// of milliseconds. A passive checkpoint never waits for, nor blocks, the writer.
class SqliteCheckpointer {
public:
    SqliteCheckpointer(QString databaseFile, std::chrono::milliseconds interval);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Run();

    QString _databaseFile;
    std::chrono::milliseconds _interval;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Zelbar::Backend::Store
