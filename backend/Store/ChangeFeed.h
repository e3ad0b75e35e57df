#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Store {

// Fans committed changes out to the listeners of each document, in the order the store
// reported them. Also feeds write triggers, which see every change of their collection.
class ChangeFeed {
public:
    using Subscriber = std::function<void(const DocumentChange&)>;
    using KeyObserver = std::function<void(const DocumentKey&)>;
    using SubscriptionId = std::uint64_t;

    SubscriptionId Subscribe(const DocumentKey& key, Subscriber subscriber);
    void Unsubscribe(SubscriptionId id);
    void AddCollectionObserver(Subscriber observer);
    // Told when the last listener of a document on this instance goes (it stopped listening,
    // or its connection closed).
    void AddUnwatchedObserver(KeyObserver observer);
    bool IsWatched(const DocumentKey& key) const { return _subscribers.contains(key); }
    void Deliver(const DocumentChange& change);
    std::size_t SubscriptionCount() const { return _keys.size(); }

private:
    SubscriptionId _nextId = 1;
    std::map<DocumentKey, std::map<SubscriptionId, Subscriber>> _subscribers;
    std::map<SubscriptionId, DocumentKey> _keys;
    std::vector<Subscriber> _collectionObservers;
    std::vector<KeyObserver> _unwatchedObservers;
};

}  // namespace Zelbar::Backend::Store
