#pragma once

#include <cstddef>
#include <string_view>

#include "Protocol/Request.h"

namespace Zelbar::Backend::Protocol {

// Turns a text frame into a request, or throws RequestError. The frame is read in one linear
// pass that stops at the first bound it breaks (depth of a document, members in the message),
// so no frame costs more than its length.
class RequestParser {
public:
    static constexpr std::size_t DefaultMaxMembers = 10'000;

    static Request Parse(std::string_view text, int maxDepth,
                         std::size_t maxMembers = DefaultMaxMembers);
    // The id of a frame that could be parsed but was refused, so the error can name it.
    static Store::Json IdOf(std::string_view text, int maxDepth = 20,
                            std::size_t maxMembers = DefaultMaxMembers);

private:
    static Store::Json ParseJson(std::string_view text, int maxDepth, std::size_t maxMembers);
};

}  // namespace Zelbar::Backend::Protocol
