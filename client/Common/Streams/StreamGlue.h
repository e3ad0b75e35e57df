#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace Zelbar::Common::Streams {

// Runs work on the main (GUI) thread: at once when already there, otherwise queued. Dropped
// when `context` is destroyed before it runs.
template <typename Function>
void OnMainThread(QObject* context, Function&& work) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(context, std::forward<Function>(work), Qt::QueuedConnection);
}

// Connects to a signal and delivers its first emission only, then disconnects.
template <typename Sender, typename Signal, typename Slot>
QMetaObject::Connection First(const Sender* sender, Signal signal, const QObject* context,
                              Slot&& slot) {
    return QObject::connect(
        sender, signal, context, std::forward<Slot>(slot),
        static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection));
}

// Forwards a value only when it differs from the previous one forwarded.
template <typename T>
class DistinctUntilChanged {
public:
    explicit DistinctUntilChanged(std::function<void(const T&)> next) : _next(std::move(next)) {}
    void operator()(const T& value) {
        if (_last.has_value() && *_last == value) {
            return;
        }
        _last = value;
        _next(value);
    }

private:
    std::function<void(const T&)> _next;
    std::optional<T> _last;
};

// Pairs the first value of each of several streams: once every slot has had a value, the
// handler runs once with all of them; later values are ignored.
template <typename... Ts>
class FirstOfEach {
public:
    using Handler = std::function<void(const Ts&...)>;
    explicit FirstOfEach(Handler handler) : _handler(std::move(handler)) {}

    template <std::size_t I>
    void Set(const std::tuple_element_t<I, std::tuple<Ts...>>& value) {
        auto& slot = std::get<I>(_values);
        if (_done || slot.has_value()) {
            return;
        }
        slot = value;
        TryComplete();
    }

    bool IsComplete() const { return _done; }

private:
    void TryComplete() {
        const bool all =
            std::apply([](const auto&... slot) { return (slot.has_value() && ...); }, _values);
        if (!all) {
            return;
        }
        _done = true;
        std::apply([this](const auto&... slot) { _handler(*slot...); }, _values);
    }

    Handler _handler;
    std::tuple<std::optional<Ts>...> _values;
    bool _done = false;
};

}  // namespace Zelbar::Common::Streams
