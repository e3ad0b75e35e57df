#pragma once

#include <nlohmann/json.hpp>

namespace Zelbar::Backend::Store {

// Documents keep their members in the order they were first written: clients rebuild maps (a
// match's tokens, for one) in the order the store delivers the keys.
using Json = nlohmann::ordered_json;

}  // namespace Zelbar::Backend::Store
