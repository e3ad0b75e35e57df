/*
 * Keeps a reduced copy of each match that was asked for. Get fills the map from the store on a
 * miss, and OnChange, called by the change feed, replaces or drops entries that are already there.
 * Both go through SkeletonOf, so an entry has the same shape whichever way it came in.
 */
#include "Game/Liveness/MatchSkeletonCache.h"

#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Liveness {

namespace {
// What MatchDocuments' IsClosed and IsDecided read.
constexpr const char* EndingMembers[] = {"isEnded", "endedAt", "isInvalid", "winner",
                                         "isRepetition"};
}  // namespace

MatchSkeletonCache::MatchSkeletonCache(Store::DocumentStore& store, Store::ChangeFeed& feed)
    : _store(store) {
    // The observer holds this pointer, so the cache must stay alive and in place while the feed
    // can call it.
    feed.AddCollectionObserver([this](const Store::DocumentChange& change) { OnChange(change); });
}

Store::Json MatchSkeletonCache::SkeletonOf(const Store::Json& match) {
    Store::Json skeleton = Store::Json::object();
    const auto players = match.find("players");
    if (players != match.end() && players->is_object()) {
        auto& ids = skeleton["players"] = Store::Json::object();
        for (const auto& [id, entry] : players->items()) {
            ids[id] = nullptr;
        }
    }
    // Members absent from the match stay absent here, so a check for presence gives the same
    // answer on the skeleton.
    for (const auto* member : EndingMembers) {
        const auto found = match.find(member);
        if (found != match.end()) {
            skeleton[member] = *found;
        }
    }
    return skeleton;
}

std::optional<Store::Json> MatchSkeletonCache::Get(const std::string& matchId) {
    const auto kept = _skeletons.find(matchId);
    if (kept != _skeletons.end()) {
        return kept->second;
    }
    const auto match = Common::MatchDocuments::Load(_store, matchId);
    if (!match) {
        return std::nullopt;
    }
    // Emptied before the insert, so the map never holds more than MaxMatches entries; dropped
    // matches are read again on demand.
    if (_skeletons.size() >= MaxMatches) {
        _skeletons.clear();
    }
    return _skeletons.emplace(matchId, SkeletonOf(*match)).first->second;
}

// Only matches already kept are refreshed: the others are read when a call asks for them.
void MatchSkeletonCache::OnChange(const Store::DocumentChange& change) {
    if (change.key.collection != Common::Collections::Matches) {
        return;
    }
    const auto kept = _skeletons.find(change.key.id);
    if (kept == _skeletons.end()) {
        return;
    }
    if (change.data) {
        kept->second = SkeletonOf(*change.data);
    } else {
        _skeletons.erase(kept);
    }
}

}  // namespace Zelbar::Backend::Game::Liveness
