#pragma once

#include "Server/RemoteConfig.h"

namespace Zelbar::Backend::Admin {

// What a fresh store starts with: no maintenance, the current app version and an empty
// credits list. Values already set are kept, so it runs on every start of the server.
class SeedDefaults {
public:
    static void Apply(Store::DocumentStore& store);
};

}  // namespace Zelbar::Backend::Admin
