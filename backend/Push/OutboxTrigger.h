#pragma once

#include "Functions/TriggerRegistry.h"
#include "Push/PushService.h"

namespace Zelbar::Backend::Push {

// Messages left in the outbox (by the admin command, which runs in another process) are
// delivered once the server sees them, then removed.
class OutboxTrigger {
public:
    static void RegisterInto(Functions::TriggerRegistry& triggers, Store::DocumentStore& store,
                             PushService& push);
};

}  // namespace Zelbar::Backend::Push
