#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace Zelbar::Common {

namespace Detail {
// [byte][n]: the place of the n-th set bit of the byte.
constexpr std::array<std::array<std::uint8_t, 8>, 256> MakeSelectInByte() {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned n = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (((byte >> bit) & 1U) != 0) {
                table[byte][n++] = static_cast<std::uint8_t>(bit);
            }
        }
    }
    return table;
}
inline constexpr auto SelectInByte = MakeSelectInByte();
}  // namespace Detail

// The place of the n-th set bit of x (n counted from 0, below the number of set bits), without
// branches: random choices among set bits would mispredict a loop on every call. Counts bytes
// side by side, finds the byte holding the bit, then looks the bit up in that byte.
inline int SelectBit(std::uint64_t x, int n) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::uint64_t s = x - ((x >> 1) & 0x5555555555555555ULL);
    s = (s & 0x3333333333333333ULL) + ((s >> 2) & 0x3333333333333333ULL);
    s = (s + (s >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    const std::uint64_t through = s * kOnes;  // byte b: set bits in bytes 0 .. b
    const std::uint64_t wanted = static_cast<std::uint64_t>(n) * kOnes;
    // High bit of byte b set where bytes 0 .. b hold at most n set bits.
    const std::uint64_t before = ((wanted | kHigh) - through) & kHigh;
    const int byte = std::popcount(before);
    const auto shift = static_cast<unsigned>(8 * byte);
    const auto below = static_cast<int>(((through << 8) >> shift) & 0xFFU);
    return static_cast<int>(shift) +
           Detail::SelectInByte[(x >> shift) & 0xFFU][static_cast<std::size_t>(n - below)];
}

}  // namespace Zelbar::Common
