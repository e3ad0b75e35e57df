#pragma once

#include "Server/Quotas.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Server {

// Reads the settings file's "quotas" object; members left out keep their defaults, unknown
// ones are named in a warning.
class QuotaOptions {
public:
    static void Read(const Store::Json& quotas, Quotas& target);
};

}  // namespace Zelbar::Backend::Server
