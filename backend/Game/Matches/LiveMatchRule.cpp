#include "Game/Matches/LiveMatchRule.h"

#include "Common/Constants.h"
#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Matches {

namespace {
bool IsWatchableType(const Store::Json& match) {
    const auto type = match.find("type");
    return type != match.end() && type->is_string() &&
           Zelbar::Common::Constants::IsRatingMatch(type->get<std::string>());
}

bool BothJoined(const Store::Json& match) {
    const auto players = match.find("players");
    if (players == match.end() || !players->is_object() || players->size() != 2) {
        return false;
    }
    for (const auto& [id, player] : players->items()) {
        const auto joined = player.is_object() ? player.find("isJoined") : player.end();
        if (!player.is_object() || joined == player.end() || *joined != true) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool LiveMatchRule::IsLive(const Store::Json& match) {
    return IsWatchableType(match) && !Common::MatchDocuments::IsClosed(match) &&
           !Common::MatchDocuments::IsDecided(match) && BothJoined(match);
}

}  // namespace Zelbar::Backend::Game::Matches
