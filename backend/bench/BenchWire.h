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

// A reply's id; 0 for a pushed message, which has none (reading a missing member of a const
// document is undefined).
inline int IdOf(const Store::Json& message) {
    const auto id = message.find("id");
    return id != message.end() && id->is_number_integer() ? id->get<int>() : 0;
}

}  // namespace Zelbar::Backend::Bench
