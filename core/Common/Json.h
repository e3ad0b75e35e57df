#pragma once

#include <nlohmann/json.hpp>

#include "Common/IndexedMap.h"

namespace Zelbar::Common {

// Member order matters for the saved-match form and for stored documents, so objects keep
// insertion order; lookups are hashed so large objects from outside stay cheap to read.
using Json = nlohmann::basic_json<IndexedMap>;

}  // namespace Zelbar::Common
