/*
 * Walks a byte stream frame by frame, however it is split between calls. Feed skips payload by
 * count and passes header bytes to TakeHeaderByte, which gathers them in _header until it can set
 * the next payload count or a fault. A fault is final: later calls take nothing.
 */
#include "Server/FrameHeaderTracker.h"

#include <algorithm>

#include "Server/FrameBits.h"

namespace Zelbar::Backend::Server {

namespace {
using FrameBits::Length16;
using FrameBits::Length64;
using FrameBits::LengthBits;
using FrameBits::MaskBit;
constexpr std::size_t MaskKeyBytes = 4;
}  // namespace

// Two fixed bytes, the extended length (0, 2 or 8 bytes) and the masking key.
std::size_t FrameHeaderTracker::HeaderLength() const {
    const auto length = _header[1] & LengthBits;
    const std::size_t extended = length == Length16 ? 2 : length == Length64 ? 8 : 0;
    return 2 + extended + MaskKeyBytes;
}

bool FrameHeaderTracker::TakeHeaderByte(unsigned char byte) {
    _header[_headerSize++] = byte;
    if (_headerSize == 2 && (byte & MaskBit) == 0) {
        _fault = Fault::Unmasked;
        return false;
    }
    // The first test keeps HeaderLength from reading the second byte before it has arrived.
    if (_headerSize < 2 || _headerSize < HeaderLength()) {
        return true;
    }
    std::uint64_t length = _header[1] & LengthBits;
    if (length >= Length16) {
        const std::size_t bytes = length == Length16 ? 2 : 8;
        length = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Most significant byte first: 0x01 0x00 gives 256.
            length = (length << 8) | _header[2 + i];
        }
    }
    if (length > _maxPayload) {
        _fault = Fault::Oversized;
        return false;
    }
    _payloadLeft = length;
    _headerSize = 0;
    return true;
}

std::size_t FrameHeaderTracker::Feed(const char* data, std::size_t size) {
    if (_fault != Fault::None) {
        return 0;
    }
    std::size_t at = 0;
    while (at < size) {
        if (_payloadLeft > 0) {
            const auto skip =
                static_cast<std::size_t>(std::min<std::uint64_t>(_payloadLeft, size - at));
            _payloadLeft -= skip;
            at += skip;
            continue;
        }
        if (!TakeHeaderByte(static_cast<unsigned char>(data[at]))) {
            // The header's first bytes may have come in an earlier part.
            const auto headerHere = std::min(_headerSize, at + 1);
            // Leaves out the faulty header's own bytes: a header at offsets 10 and 11 faults with
            // `at` 11, giving 12 - 2 = 10.
            return at + 1 - headerHere;
        }
        ++at;
    }
    return size;
}

}  // namespace Zelbar::Backend::Server
