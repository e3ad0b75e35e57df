/*
 * Holds the callback that ends a subscription and hands it on when moved, so that one object at a
 * time has the duty to run it.
 */
#pragma once

#include <functional>
#include <utility>

namespace Zelbar::Common::Streams {

// Ends one subscription, once, when disposed or destroyed.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Disposable(Disposable&& other) noexcept : _dispose(std::exchange(other._dispose, {})) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            // The subscription held so far ends before the new one is taken over.
            Dispose();
            _dispose = std::exchange(other._dispose, {});
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose() {
        // The member is emptied before the call, so a repeated or re-entrant Dispose finds nothing
        // to run.
        if (auto dispose = std::exchange(_dispose, {})) {
            dispose();
        }
    }

private:
    std::function<void()> _dispose;
};

}  // namespace Zelbar::Common::Streams
