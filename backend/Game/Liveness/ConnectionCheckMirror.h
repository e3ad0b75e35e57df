#pragma once

#include <map>
#include <string>
#include <vector>

#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Liveness {

// Every liveness document, read once and then kept as this instance's listeners are told of
// its changes, whichever instance made them: a liveness tick then reads none of them from the
// store. Nothing is kept until the first tick on this instance asks for them.
class ConnectionCheckMirror {
public:
    ConnectionCheckMirror(Store::DocumentStore& store, Store::ChangeFeed& feed);

    // Those for which `wanted` holds, as they stand (read from the store the first time).
    std::vector<Store::StoredDocument> Select(
        const std::function<bool(const Store::Json&)>& wanted);

private:
    void OnChange(const Store::DocumentChange& change);

    Store::DocumentStore& _store;
    std::map<std::string, Store::Json> _checks;
    bool _primed = false;
};

}  // namespace Zelbar::Backend::Game::Liveness
