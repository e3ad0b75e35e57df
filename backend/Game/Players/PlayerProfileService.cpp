#include "Game/Players/PlayerProfileService.h"

#include <limits>

#include "Game/Common/GameCollections.h"
#include "Game/Common/PlayerDocuments.h"
#include "Game/Common/ServerTime.h"
#include "Game/Common/ServerWrites.h"

namespace Zelbar::Backend::Game::Players {

namespace {
// Karma is raised by the client itself, so the stored value may be anything; the profile
// always carries a 32-bit integer.
int KarmaOf(const Store::Json& document) {
    const auto found = document.find("karma");
    if (found == document.end() || !found->is_number_integer()) {
        return 0;
    }
    const auto karma = found->get<std::int64_t>();
    if (karma < std::numeric_limits<int>::min() || karma > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(karma);
}
}  // namespace

Store::Json PlayerProfileService::ProfileOf(const std::string& playerId,
                                            const Store::Json& document) {
    const auto name = document.find("name");
    return {{"id", playerId},
            {"name", name != document.end() && name->is_string()
                         ? name->get<std::string>()
                         : Common::PlayerDocuments::DefaultName},
            {"karma", KarmaOf(document)}};
}

Store::Json PlayerProfileService::Create(const std::string& playerId, const std::string& name) {
    const auto now = Common::ServerTime::Now();
    const Store::Json document = {
        {"id", playerId}, {"name", name}, {"karma", 0}, {"createdAt", now}, {"updatedAt", now}};
    _store.Set({Common::Collections::Players, playerId}, document, Common::Unguarded());
    return document;
}

Store::Json PlayerProfileService::LookupOrCreate(const std::string& playerId) {
    if (const auto existing = Common::PlayerDocuments::Load(_store, playerId)) {
        return ProfileOf(playerId, *existing);
    }
    return ProfileOf(playerId, Create(playerId, Common::PlayerDocuments::DefaultName));
}

Store::Json PlayerProfileService::Rename(const std::string& playerId, const std::string& name) {
    if (!Common::PlayerDocuments::Load(_store, playerId)) {
        return ProfileOf(playerId, Create(playerId, name));
    }
    const auto updated = _store.Update(
        {Common::Collections::Players, playerId},
        {{{"name"}, name}, {{"updatedAt"}, Common::ServerTime::Now()}}, Common::Unguarded());
    return ProfileOf(playerId, updated);
}

}  // namespace Zelbar::Backend::Game::Players
