#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace Zelbar::Backend::Server {

// Gives the memory freed by closed connections back to the system. glibc keeps what the socket
// threads' arenas freed (a flood's buffers, hundreds of megabytes) until it is trimmed: this
// trims a moment after connections closed, at most every few seconds.
class MemoryReturn : public QObject {
    Q_OBJECT

public:
    MemoryReturn();

    // A connection closed.
    void Note();

private:
    void Trim();

    QTimer _due;
    QElapsedTimer _lastTrim;
};

}  // namespace Zelbar::Backend::Server
