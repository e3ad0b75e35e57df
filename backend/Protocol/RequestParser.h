#pragma once

#include <string_view>

#include "Protocol/Request.h"

namespace Zelbar::Backend::Protocol {

// Turns a text frame into a request, or throws RequestError. The nesting depth is checked on
// the raw text before parsing, so a deeply nested frame costs no more than its length.
class RequestParser {
public:
    static Request Parse(std::string_view text, int maxDepth);
    // The id of a frame that could be parsed but was refused, so the error can name it.
    static Store::Json IdOf(std::string_view text);

private:
    static int NestingDepth(std::string_view text);
};

}  // namespace Zelbar::Backend::Protocol
