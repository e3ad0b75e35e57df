/*
 * Draws 128 random bits, marks them as a version 4 GUID and writes them as hexadecimal text; the
 * check looks only at length and digits.
 */
#include "Common/Guid.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Zelbar::Common {

std::string Guid::NewGuid() {
    std::random_device device;
    // Each device() call gives 32 bits, so two calls fill both halves of the seed.
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    return NewGuid(random);
}

std::string Guid::NewGuid(std::mt19937_64& random) {
    std::array<std::uint8_t, 16> bytes{};
    std::uint64_t high = random();
    std::uint64_t low = random();
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(high >> (8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(low >> (8 * i));
    }
    // 0xA7 becomes 0x47: the high half is fixed and the low half stays random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : bytes) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0F]);
    }
    return text;
}

// The version and variant digits are not checked, so 32 zeros pass.
bool Guid::IsGuidText(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace Zelbar::Common
