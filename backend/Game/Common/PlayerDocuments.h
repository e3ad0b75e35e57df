#pragma once

#include <optional>
#include <string>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Common {

// The "players" documents: {"id", "name", "karma", "createdAt", "updatedAt"}.
class PlayerDocuments {
public:
    // The name a player has before choosing one.
    static constexpr const char* DefaultName = "Player";

    static std::optional<Store::Json> Load(Store::DocumentStore& store, const std::string& id);
    // The player's display name, or the default one when the player has no profile yet.
    static std::string NameOf(Store::DocumentStore& store, const std::string& id);
};

}  // namespace Zelbar::Backend::Game::Common
