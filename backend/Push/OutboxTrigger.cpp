#include "Push/OutboxTrigger.h"

namespace Zelbar::Backend::Push {

void OutboxTrigger::RegisterInto(Functions::TriggerRegistry& triggers, Store::DocumentStore& store,
                                 PushService& push) {
    triggers.Register(PushService::OutboxCollection, [&store,
                                                      &push](const Store::DocumentChange& change) {
        if (!change.data) {
            return;
        }
        const auto& entry = *change.data;
        push.Deliver(entry.value("playerId", ""), entry.value("message", Store::Json::object()));
        store.Delete(change.key, Store::Unguarded());
    });
}

}  // namespace Zelbar::Backend::Push
