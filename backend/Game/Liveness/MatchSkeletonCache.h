#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Liveness {

// The members of a match a liveness call reads (its players, whether it is decided or closed),
// kept between calls and refreshed by every change of the match this instance's listeners see,
// from any instance: a call then neither reads nor parses the whole match.
class MatchSkeletonCache {
public:
    // Bounds the memory: the cache starts afresh beyond this many matches.
    static constexpr std::size_t MaxMatches = 50'000;

    MatchSkeletonCache(Store::DocumentStore& store, Store::ChangeFeed& feed);

    // The skeleton of the match, read from the store when it is not kept; none when there is
    // no such match.
    std::optional<Store::Json> Get(const std::string& matchId);
    // The players (their ids only) and the members that end a match.
    static Store::Json SkeletonOf(const Store::Json& match);

private:
    void OnChange(const Store::DocumentChange& change);

    Store::DocumentStore& _store;
    std::unordered_map<std::string, Store::Json> _skeletons;
};

}  // namespace Zelbar::Backend::Game::Liveness
