/*
 * Ties two handlers to the outbox collection, one on the change feed that delivers and one trigger
 * that deletes. The server passes a change to the feed before the triggers, so an instance
 * delivers an entry before removing it.
 */
#include "Push/OutboxTrigger.h"

namespace Zelbar::Backend::Push {

void OutboxTrigger::RegisterInto(Functions::TriggerRegistry& triggers, Store::ChangeFeed& feed,
                                 Store::DocumentStore& store, PushService& push) {
    feed.AddCollectionObserver([&push](const Store::DocumentChange& change) {
        if (change.key.collection != PushService::OutboxCollection || !change.data) {
            return;
        }
        const auto& entry = *change.data;
        push.Deliver(entry.value("playerId", ""), entry.value("message", Store::Json::object()));
    });
    triggers.Register(PushService::OutboxCollection, [&store](const Store::DocumentChange& change) {
        // A change without data is ignored, so a removal does not ask for another one.
        if (change.data) {
            store.Delete(change.key, Store::Unguarded());
        }
    });
}

}  // namespace Zelbar::Backend::Push
