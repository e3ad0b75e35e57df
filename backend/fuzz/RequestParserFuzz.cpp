// libFuzzer target for the request parser: any frame must parse or be refused with a
// RequestError, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Protocol/RequestError.h"
#include "Protocol/RequestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Zelbar::Backend::Protocol::RequestParser::Parse(text, 20);
    } catch (const Zelbar::Backend::Protocol::RequestError&) {
    }
    Zelbar::Backend::Protocol::RequestParser::IdOf(text);
    return 0;
}
