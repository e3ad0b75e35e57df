/*
 * Checks one level of a settings object against the known names; strangers are only printed, as
 * "limits.foo" for prefix "limits.", and the caller carries on.
 */
#include "Server/UnknownSettings.h"

#include <cstdio>

namespace Zelbar::Backend::Server {

void WarnAboutUnknown(const Store::Json& object, const std::set<std::string>& known,
                      const std::string& prefix) {
    for (const auto& [name, value] : object.items()) {
        if (!known.contains(name)) {
            std::fprintf(stderr, "zelbar-backend: unknown setting \"%s%s\" ignored\n",
                         prefix.c_str(), name.c_str());
        }
    }
}

}  // namespace Zelbar::Backend::Server
