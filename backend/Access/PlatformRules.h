#pragma once

#include <vector>

#include "Access/AccessRule.h"

namespace Zelbar::Backend::Access {

// The rules for the platform's own collections; the game's collections add theirs.
const std::vector<AccessRule>& PlatformRules();

}  // namespace Zelbar::Backend::Access
