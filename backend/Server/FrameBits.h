#pragma once

namespace Zelbar::Backend::Server::FrameBits {

// The fields of a WebSocket frame's first two bytes and its length forms (RFC 6455, 5.2).
constexpr unsigned char MaskBit = 0x80;
constexpr unsigned char OpCodeBits = 0x0f;
constexpr unsigned char LengthBits = 0x7f;
constexpr unsigned char Length16 = 126;
constexpr unsigned char Length64 = 127;

}  // namespace Zelbar::Backend::Server::FrameBits
