/*
 * Keeps two maps in step: each key's subscribers, and each subscription id's key. Deliver calls
 * the document's own subscribers first, then the collection observers, directly on the caller's
 * thread.
 */
#include "Store/ChangeFeed.h"

namespace Zelbar::Backend::Store {

ChangeFeed::SubscriptionId ChangeFeed::Subscribe(const DocumentKey& key, Subscriber subscriber) {
    const auto id = _nextId++;
    _subscribers[key][id] = std::move(subscriber);
    _keys[id] = key;
    return id;
}

void ChangeFeed::Unsubscribe(SubscriptionId id) {
    const auto found = _keys.find(id);
    if (found == _keys.end()) {
        return;
    }
    // Copied, because erasing the entry below would destroy the key the observers still need.
    const auto key = found->second;
    auto& forKey = _subscribers[key];
    forKey.erase(id);
    _keys.erase(found);
    if (forKey.empty()) {
        // Erased before the observers run, so IsWatched already answers false to them.
        _subscribers.erase(key);
        for (const auto& observer : _unwatchedObservers) {
            observer(key);
        }
    }
}

void ChangeFeed::AddUnwatchedObserver(KeyObserver observer) {
    _unwatchedObservers.push_back(std::move(observer));
}

void ChangeFeed::AddCollectionObserver(Subscriber observer) {
    _collectionObservers.push_back(std::move(observer));
}

void ChangeFeed::Deliver(const DocumentChange& change) {
    const auto found = _subscribers.find(change.key);
    if (found != _subscribers.end()) {
        // A subscriber may unsubscribe (or close its connection) while being told.
        const auto subscribers = found->second;
        for (const auto& [id, subscriber] : subscribers) {
            // The copy still holds ids removed during this loop; _keys shows which are gone.
            if (_keys.contains(id)) {
                subscriber(change);
            }
        }
    }
    for (const auto& observer : _collectionObservers) {
        observer(change);
    }
}

}  // namespace Zelbar::Backend::Store
