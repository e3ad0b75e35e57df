#pragma once

#include <string>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Players {

// The caller's "players" document and the profile the client reads from it
// ({"id", "name", "karma"}).
class PlayerProfileService {
public:
    explicit PlayerProfileService(Store::DocumentStore& store) : _store(store) {}

    // Creates the document with the default name on first use.
    Store::Json LookupOrCreate(const std::string& playerId);
    // `name` must already have passed PlayerNameRule.
    Store::Json Rename(const std::string& playerId, const std::string& name);

    static Store::Json ProfileOf(const std::string& playerId, const Store::Json& document);

private:
    Store::Json Create(const std::string& playerId, const std::string& name);

    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Game::Players
