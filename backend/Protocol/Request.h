#pragma once

#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Protocol {

struct Request {
    Store::Json id;  // echoed in the reply: a string or an integer
    std::string op;
    Store::Json body;
};

}  // namespace Zelbar::Backend::Protocol
