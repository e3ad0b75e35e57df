#pragma once

#include "Server/RemoteConfig.h"

namespace Zelbar::Backend::Admin {

// The configuration a fresh store starts with: no maintenance, and the current app version.
class SeedDefaults {
public:
    static void Apply(Store::DocumentStore& store);
};

}  // namespace Zelbar::Backend::Admin
