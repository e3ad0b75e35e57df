#pragma once

#include <QString>
#include <QWebSocket>
#include <chrono>

#include "Store/Json.h"

namespace Zelbar::Backend::Bench {

// Milliseconds on a steady clock, for latencies.
inline double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline void Send(QWebSocket& socket, const Store::Json& message) {
    socket.sendTextMessage(QString::fromStdString(message.dump()));
}

}  // namespace Zelbar::Backend::Bench
