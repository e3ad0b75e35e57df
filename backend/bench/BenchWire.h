#pragma once

#include <QString>
#include <QWebSocket>
#include <chrono>
#include <vector>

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

// The value below which the fraction q of the sorted values lie; 0 for none.
inline double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) {
        return 0.0;
    }
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

// A reply's id; 0 for a pushed message, which has none (reading a missing member of a const
// document is undefined).
inline int IdOf(const Store::Json& message) {
    const auto id = message.find("id");
    return id != message.end() && id->is_number_integer() ? id->get<int>() : 0;
}

}  // namespace Zelbar::Backend::Bench
