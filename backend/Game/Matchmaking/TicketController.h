#pragma once

#include "Functions/FunctionRegistry.h"
#include "Game/Matchmaking/MatchmakingSettings.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Matchmaking {

// "v5_createTicket": puts the caller's ticket into the pool of the requested type and season.
// A player holds one live ticket: a new one replaces the player's tickets in every pool.
class TicketController {
public:
    static constexpr std::size_t MaxVersionLength = 32;

    TicketController(Store::DocumentStore& store, const MatchmakingSettings& settings)
        : _store(store), _settings(settings) {}

    Functions::FunctionResult CreateTicket(const Functions::Caller& caller,
                                           const Store::Json& parameters);

private:
    Store::DocumentStore& _store;
    MatchmakingSettings _settings;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
