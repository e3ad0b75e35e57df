#pragma once

#include "Functions/TriggerRegistry.h"
#include "Push/PushService.h"
#include "Store/ChangeFeed.h"

namespace Zelbar::Backend::Push {

// Messages left in the outbox (by the admin command, which runs in another process) are
// delivered once the server sees them, then removed. Every instance of the service sees the
// entry and delivers it to the connections it holds; the removal is a trigger, run once.
class OutboxTrigger {
public:
    static void RegisterInto(Functions::TriggerRegistry& triggers, Store::ChangeFeed& feed,
                             Store::DocumentStore& store, PushService& push);
};

}  // namespace Zelbar::Backend::Push
