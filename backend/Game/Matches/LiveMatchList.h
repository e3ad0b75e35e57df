#pragma once

#include <cstddef>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Matches {

// The live matches (LiveMatchRule), newest first by `startedAt` (`createdAt` when it is
// missing), at most `limit` of them. Each is the stored match document with its id; the move
// history ("records") is left empty, as a list does not show it and it would make the reply
// grow with every move of every match.
class LiveMatchList {
public:
    static constexpr std::size_t DefaultLimit = 50;

    LiveMatchList(Store::DocumentStore& store, std::size_t limit) : _store(store), _limit(limit) {}

    // The "matches" settings' "inProgressLimit", or the default.
    static std::size_t LimitFrom(const Store::Json& settings);

    Store::Json Newest();

private:
    Store::DocumentStore& _store;
    std::size_t _limit;
};

}  // namespace Zelbar::Backend::Game::Matches
