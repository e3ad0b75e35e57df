#pragma once

#include <random>
#include <string>

#include "Game/Creation/LayoutPlan.h"
#include "Game/Matchmaking/MatchmakingSettings.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Matchmaking {

// Creates the match of two paired tickets: the players as their tickets show them, a random
// first mover, the layout of the match type.
class RatedMatchMaker {
public:
    // Variety layouts are drawn again when one leaves a side without a legal move.
    static constexpr int LayoutAttempts = 20;

    RatedMatchMaker(Store::DocumentStore& store, const MatchmakingSettings& settings)
        : _store(store), _settings(settings), _rng(std::random_device{}()) {}

    // Writes the match document; its id.
    std::string Create(const std::string& type, int season, const Store::Json& ticketA,
                       const Store::Json& ticketB);

    Creation::LayoutPlan LayoutFor(const std::string& type);

private:
    Store::DocumentStore& _store;
    MatchmakingSettings _settings;
    std::mt19937 _rng;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
