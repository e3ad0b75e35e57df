#pragma once

#include <QByteArray>
#include <QUrl>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// An attacker's end of one connection on a plain blocking socket, usable from a thread of its
// own while the test's Qt clients play the honest part. It binds its own loopback address, so
// the per-address bound it runs into is not the honest clients'.
class FloodPeer {
public:
    static constexpr const char* Address = "127.0.0.2";

    explicit FloodPeer(const QUrl& server);
    ~FloodPeer();
    FloodPeer(const FloodPeer&) = delete;
    FloodPeer& operator=(const FloodPeer&) = delete;

    bool Connected() const { return _fd >= 0; }
    // Sends the upgrade request and reads its answer.
    bool Upgrade();
    // Sends what the socket takes of `bytes` within `milliseconds`; the bytes taken (fewer
    // when the server stops reading), or -1 once the server has closed or reset.
    qint64 Offer(const QByteArray& bytes, int milliseconds);
    // Reads and drops what has arrived (false once the server has closed).
    bool Drain();
    // The next text message, waiting up to a few seconds (null when none came).
    Store::Json ReadText();
    // Whatever arrives until the server closes or `milliseconds` pass.
    QByteArray ReadUntilClosed(int milliseconds);
    // The code of a close frame seen by ReadText or Drain; 0 if none.
    int CloseCode() const { return _closeCode; }

    // A masked client frame.
    static QByteArray Frame(unsigned char opcode, const QByteArray& payload);
    static QByteArray Text(const Store::Json& message);

private:
    bool ReadSome(int milliseconds);
    bool TakeFrame(unsigned char& opcode, QByteArray& payload);

    int _fd = -1;
    bool _closed = false;
    QByteArray _buffer;
    int _closeCode = 0;
};

}  // namespace Zelbar::Backend::Tests
