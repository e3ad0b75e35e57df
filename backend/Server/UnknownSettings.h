#pragma once

#include <set>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Server {

// A misspelt setting would otherwise silently keep its default: each member of `object` not in
// `known` is named on standard error, after `prefix` ("limits.").
void WarnAboutUnknown(const Store::Json& object, const std::set<std::string>& known,
                      const std::string& prefix);

}  // namespace Zelbar::Backend::Server
