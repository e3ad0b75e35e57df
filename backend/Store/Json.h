#pragma once

#include "Common/Json.h"

namespace Zelbar::Backend::Store {

// Documents keep their members in the order they were first written: clients rebuild maps (a
// match's tokens, for one) in the order the store delivers the keys. The core's type, so
// documents pass to its match reader as they are.
using Json = Zelbar::Common::Json;

}  // namespace Zelbar::Backend::Store
