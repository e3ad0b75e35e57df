/*
 * Looks player documents up by id and supplies a default name, so a caller asking for a name gets
 * a string whether or not the player has a profile.
 */
#include "Game/Common/PlayerDocuments.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"

namespace Zelbar::Backend::Game::Common {

std::optional<Store::Json> PlayerDocuments::Load(Store::DocumentStore& store,
                                                 const std::string& id) {
    return store.Get({Collections::Players, id});
}

std::string PlayerDocuments::NameOf(Store::DocumentStore& store, const std::string& id) {
    const auto player = Load(store, id);
    return player ? DocumentMembers::TextOf(*player, "name", DefaultName) : DefaultName;
}

}  // namespace Zelbar::Backend::Game::Common
