#pragma once

#include <nlohmann/json.hpp>

namespace Zelbar::Common {

// Member order matters for the saved-match form, so the core works with insertion-ordered JSON.
using Json = nlohmann::ordered_json;

}  // namespace Zelbar::Common
