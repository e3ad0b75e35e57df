#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// Every document of one collection, read with one query when first asked for and from then on
// kept as this instance's listeners are told of their changes, whichever instance made them: a
// job's tick then reads none of them from the store. Each document is kept as `Kept`, made by
// `keep` once per change rather than on every tick.
template <typename Kept>
class KeptCollection {
public:
    using Keeper = std::function<Kept(Store::Json data)>;

    KeptCollection(Store::DocumentStore& store, Store::ChangeFeed& feed, std::string collection,
                   Keeper keep)
        : _store(store), _collection(std::move(collection)), _keep(std::move(keep)) {
        feed.AddCollectionObserver(
            [this](const Store::DocumentChange& change) { OnChange(change); });
    }

    // Null when this instance knows of no such document. A write another instance committed a
    // moment ago may not have arrived yet.
    const Kept* Find(const std::string& id) {
        Prime();
        const auto kept = _kept.find(id);
        return kept == _kept.end() ? nullptr : &kept->second;
    }

    const std::map<std::string, Kept>& All() {
        Prime();
        return _kept;
    }

private:
    void Prime() {
        if (_primed) {
            return;
        }
        for (auto& document : _store.Query({_collection, {}, {}})) {
            _kept.insert_or_assign(document.id, _keep(std::move(document.data)));
        }
        _primed = true;
    }

    void OnChange(const Store::DocumentChange& change) {
        if (!_primed || change.key.collection != _collection) {
            return;
        }
        if (change.data) {
            _kept.insert_or_assign(change.key.id, _keep(*change.data));
        } else {
            _kept.erase(change.key.id);
        }
    }

    Store::DocumentStore& _store;
    std::string _collection;
    Keeper _keep;
    std::map<std::string, Kept> _kept;
    bool _primed = false;
};

}  // namespace Zelbar::Backend::Game::Common
