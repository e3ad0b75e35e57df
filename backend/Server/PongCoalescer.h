#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace Zelbar::Backend::Server {

// Follows the frames Qt writes for the server (each write begins a frame or goes on with its
// payload) and holds back the pongs among them, so that a flood of pings is answered with the
// latest ping's pong only, once the socket has room (as RFC 6455 allows). Should a write ever
// span two frames, it stops holding anything back.
class PongCoalescer {
public:
    // Whether the written bytes go to the socket (false: they are part of a held pong).
    bool Pass(const char* data, qint64 size);
    // Between two frames, so a pong may be written.
    bool AtFrameBoundary() const { return _payloadLeft == 0; }
    // The latest pong held back, whole, and no longer held; nullopt when none waits.
    std::optional<QByteArray> TakePong();

private:
    bool StartFrame(const char* data, qint64 size);

    quint64 _payloadLeft = 0;
    bool _inPong = false;
    bool _lost = false;
    QByteArray _pong;
    std::optional<QByteArray> _due;
};

}  // namespace Zelbar::Backend::Server
