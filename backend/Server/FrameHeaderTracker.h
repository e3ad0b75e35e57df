#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zelbar::Backend::Server {

// Follows the frame boundaries of a client's WebSocket byte stream by reading only the frame
// headers, so a frame the client sent unmasked can be caught before Qt's reader takes it.
class FrameHeaderTracker {
public:
    // How many of the size bytes belong to frames before the first unmasked one: all of them
    // while every frame is masked.
    std::size_t Feed(const char* data, std::size_t size);
    bool SawUnmaskedFrame() const { return _unmasked; }

private:
    // Takes one header byte; false once the frame is known to be unmasked.
    bool TakeHeaderByte(unsigned char byte);
    std::size_t HeaderLength() const;

    std::array<unsigned char, 14> _header{};
    std::size_t _headerSize = 0;
    std::uint64_t _payloadLeft = 0;
    bool _unmasked = false;
};

}  // namespace Zelbar::Backend::Server
