/*
 * Loads, creates and renames a player's document and answers with the profile built from it.
 * LookupOrCreate and Rename both load first and fall back to Create when nothing is stored. Either
 * way the result passes through ProfileOf, so createdAt and updatedAt stay out of the reply.
 */
#include "Game/Players/PlayerProfileService.h"

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/PlayerDocuments.h"
#include "Game/Common/ServerTime.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Players {

Store::Json PlayerProfileService::ProfileOf(const std::string& playerId,
                                            const Store::Json& document) {
    using Common::DocumentMembers;
    // Karma is raised by the client itself (2.0 counts as 2), so the stored value may be
    // anything; the profile always carries a 32-bit integer.
    return {
        {"id", playerId},
        {"name", DocumentMembers::TextOf(document, "name", Common::PlayerDocuments::DefaultName)},
        {"karma", DocumentMembers::IntOf(document, "karma")}};
}

// The time is read once, so a new document has equal createdAt and updatedAt. The name is written
// as given, without a check here.
Store::Json PlayerProfileService::Create(const std::string& playerId, const std::string& name) {
    const auto now = Common::ServerTime::Now();
    const Store::Json document = {
        {"id", playerId}, {"name", name}, {"karma", 0}, {"createdAt", now}, {"updatedAt", now}};
    _store.Set({Common::Collections::Players, playerId}, document, Store::Unguarded());
    return document;
}

Store::Json PlayerProfileService::LookupOrCreate(const std::string& playerId) {
    if (const auto existing = Common::PlayerDocuments::Load(_store, playerId)) {
        return ProfileOf(playerId, *existing);
    }
    return ProfileOf(playerId, Create(playerId, Common::PlayerDocuments::DefaultName));
}

Store::Json PlayerProfileService::Rename(const std::string& playerId, const std::string& name) {
    // A rename may be a player's first call; the document is then created with the new name and
    // karma 0, never passing through the default name.
    if (!Common::PlayerDocuments::Load(_store, playerId)) {
        return ProfileOf(playerId, Create(playerId, name));
    }
    // Only these two members are part of the write, so a rename does not send back a karma value
    // read earlier.
    const auto updated = _store.Update(
        {Common::Collections::Players, playerId},
        {{{"name"}, name}, {{"updatedAt"}, Common::ServerTime::Now()}}, Store::Unguarded());
    return ProfileOf(playerId, updated);
}

}  // namespace Zelbar::Backend::Game::Players
