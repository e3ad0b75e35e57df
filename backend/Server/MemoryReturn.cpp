/*
 * Merges bursts of closed connections into one delayed malloc_trim, kept apart from the previous
 * one.
 */
#include "Server/MemoryReturn.h"

#include <malloc.h>

#include <algorithm>

namespace Zelbar::Backend::Server {

namespace {
constexpr qint64 AfterCloseMs = 500;
constexpr qint64 LeastIntervalMs = 5000;
}  // namespace

MemoryReturn::MemoryReturn() {
    _due.setSingleShot(true);
    connect(&_due, &QTimer::timeout, this, &MemoryReturn::Trim);
}

void MemoryReturn::Note() {
    if (_due.isActive()) {
        return;
    }
    // A trim 1000 ms ago gives max(500, 4000) = 4000 ms of waiting; without an earlier trim it is
    // 500 ms.
    const auto sinceLast = _lastTrim.isValid() ? _lastTrim.elapsed() : LeastIntervalMs;
    _due.start(static_cast<int>(std::max(AfterCloseMs, LeastIntervalMs - sinceLast)));
}

void MemoryReturn::Trim() {
    _lastTrim.start();
    ::malloc_trim(0);
}

}  // namespace Zelbar::Backend::Server
