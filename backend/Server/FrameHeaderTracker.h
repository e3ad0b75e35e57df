#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zelbar::Backend::Server {

// Follows the frame boundaries of a client's WebSocket byte stream by reading only the frame
// headers, so a frame the client sent unmasked, or one larger than the server takes, can be
// caught before Qt's reader takes it.
class FrameHeaderTracker {
public:
    explicit FrameHeaderTracker(std::uint64_t maxPayload = UINT64_MAX) : _maxPayload(maxPayload) {}

    // How many of the size bytes belong to frames before the first faulty one: all of them
    // while every frame is masked and within the bound.
    std::size_t Feed(const char* data, std::size_t size);
    bool SawUnmaskedFrame() const { return _fault == Fault::Unmasked; }
    bool SawOversizedFrame() const { return _fault == Fault::Oversized; }

private:
    enum class Fault { None, Unmasked, Oversized };

    // Takes one header byte; false once the frame is known to be faulty.
    bool TakeHeaderByte(unsigned char byte);
    std::size_t HeaderLength() const;

    std::uint64_t _maxPayload;
    std::array<unsigned char, 14> _header{};
    std::size_t _headerSize = 0;
    std::uint64_t _payloadLeft = 0;
    Fault _fault = Fault::None;
};

}  // namespace Zelbar::Backend::Server
