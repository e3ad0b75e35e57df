/*
 * Sorts the server's outgoing writes into bytes to pass on and pongs to hold. Pass hands a write
 * to StartFrame when no payload is outstanding and otherwise counts it against _payloadLeft; a
 * pong is gathered in _pong and moves to _due once whole, where TakePong collects it. Once _lost
 * is set, it stays set and later writes all pass.
 */
#include "Server/PongCoalescer.h"

#include <algorithm>
#include <utility>

#include "Server/FrameBits.h"

namespace Zelbar::Backend::Server {

namespace {
using FrameBits::Length16;
using FrameBits::Length64;
using FrameBits::LengthBits;
using FrameBits::OpCodeBits;
constexpr unsigned char OpCodePong = 0xa;
}  // namespace

bool PongCoalescer::Pass(const char* data, qint64 size) {
    if (_lost || size <= 0) {
        return true;
    }
    if (_payloadLeft == 0) {
        return StartFrame(data, size);
    }
    if (static_cast<quint64>(size) > _payloadLeft) {
        _lost = true;
        return !_inPong;
    }
    _payloadLeft -= static_cast<quint64>(size);
    if (!_inPong) {
        return true;
    }
    _pong.append(data, size);
    if (_payloadLeft == 0) {
        // Replaces an older pong still waiting, so no more than one is ever queued.
        _due = std::exchange(_pong, {});
    }
    return false;
}

// The server's frames are unmasked: two bytes, then 0, 2 or 8 of length.
bool PongCoalescer::StartFrame(const char* data, qint64 size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const auto length7 = size >= 2 ? bytes[1] & LengthBits : 0;
    const qint64 headerSize = 2 + (length7 == Length16 ? 2 : length7 == Length64 ? 8 : 0);
    // A header split over two writes cannot be followed, so tracking ends here.
    if (size < headerSize) {
        _lost = true;
        return true;
    }
    quint64 length = length7;
    if (length7 >= Length16) {
        length = 0;
        // Big-endian: the bytes 0x01 0x2c give (1 << 8) | 0x2c = 300.
        for (qint64 i = 2; i < headerSize; ++i) {
            length = (length << 8) | bytes[i];
        }
    }
    const auto payloadHere = static_cast<quint64>(size - headerSize);
    if (payloadHere > length) {
        _lost = true;
        return true;
    }
    _payloadLeft = length - payloadHere;
    _inPong = (bytes[0] & OpCodeBits) == OpCodePong;
    if (!_inPong) {
        return true;
    }
    _pong = QByteArray(data, size);
    if (_payloadLeft == 0) {
        _due = std::exchange(_pong, {});
    }
    return false;
}

std::optional<QByteArray> PongCoalescer::TakePong() {
    return std::exchange(_due, std::nullopt);
}

}  // namespace Zelbar::Backend::Server
