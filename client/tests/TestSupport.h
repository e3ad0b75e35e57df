#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QTest>
#include <exception>
#include <optional>

#include "Common/Backend/BackendError.h"

namespace Zelbar::Tests {

// Waits for a future while the event loop runs; false when it did not finish in time.
template <typename T>
bool WaitFor(const QFuture<T>& future, int timeoutMs = 10000) {
    QFutureWatcher<T> watcher;
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    watcher.setFuture(future);
    return future.isFinished() || finished.wait(timeoutMs);
}

// The error a finished future failed with, or none when it succeeded.
template <typename T>
std::optional<Common::Backend::BackendError> ErrorOf(QFuture<T> future) {
    try {
        future.waitForFinished();
        if constexpr (!std::is_void_v<T>) {
            future.result();
        }
    } catch (const Common::Backend::BackendError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace Zelbar::Tests
